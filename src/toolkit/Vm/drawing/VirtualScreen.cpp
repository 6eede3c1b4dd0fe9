/*
 * Holds the back buffer, a byte a pixel, and clips whatever is drawn to it. vm_init loads the
 * palette, creates the surface and gives it the palette's colours. Areas are then changed through
 * visitPixels and single pixels through vm_putPixel, both of which go by the buffer's actual size.
 * None of this reaches the window until vm_invalidate asks for a repaint and vm_paint copies the
 * buffer to the canvas.
 */
#include "toolkit/Vm/drawing/VirtualScreen.h"

#include "engine/Graphics/DibWinG.h"
#include "libraries/palette/Tintbox.h"
#include "platform/Files.h"
#include "platform/drawing/Canvas.h"
#include "toolkit/Vm/ErrorBoxes.h"

#include <cstdlib>

#include <algorithm>

namespace toolkit {
namespace {

constexpr std::string_view PaletteFile = "kd0.pal";

platform::Window shellWindow;
engine::DibContext buffer;

// Gives each palette entry its darkened counterpart, worked out at compile time. The 80 entries
// from 32 on share 16 shades, five to a shade: 32 to 36 become 208, and 111 becomes 208 + 79 / 5 =
// 223. Entries 10 to 16 and 240 to 245 have shades of their own, and the rest turn into 192.
constexpr std::array<Colour, 256> ShadeTable = [] {
    constexpr Colour Darkest = 192;
    constexpr Colour Glass = 208;
    constexpr int FirstBackdrop = 32;
    constexpr int BackdropCount = 80;
    constexpr int PerShade = 5;

    std::array<Colour, 256> table{};
    table.fill(Darkest);
    std::ranges::copy(std::array<Colour, 7>{208, 210, 211, 212, 214, 215, 208}, &table[colour::Band]);
    for (int step = 0; step < BackdropCount; ++step)
        table[FirstBackdrop + step] = static_cast<Colour>(Glass + step / PerShade);
    std::ranges::copy(std::array<Colour, 6>{216, 218, 219, 220, 222, 223}, &table[colour::Glow]);
    return table;
}();

Rect bufferArea()
{
    return Rect::of(buffer.bitmap.size());
}

/// Shows each pixel of the area that lies on the screen, and its place within the area.
template <class Visitor>
void visitPixels(Rect area, Visitor visit)
{
    // Clipped once here, so the loops need no test. Places still count from the unclipped corner:
    // an area at x = -5 begins with place 5, which keeps a source image aligned.
    const Rect shown = area.intersected(bufferArea());
    for (int y = shown.y; y < shown.bottom(); ++y) {
        Colour* row = buffer.bitmap.row(y);
        for (int x = shown.x; x < shown.right(); ++x)
            visit(row[x], x - area.x, y - area.y);
    }
}

void fillArea(Rect area, Colour colour)
{
    visitPixels(area, [colour](Colour& pixel, int, int) { pixel = colour; });
}

Point ontoScreen(Point point)
{
    return {std::clamp(point.x, 0, ShellScreen.width - 1), std::clamp(point.y, 0, ShellScreen.height - 1)};
}

} // namespace

platform::Window ShellWindow()
{
    return shellWindow;
}

void SetShellWindow(platform::Window window)
{
    shellWindow = window;
}

bool vm_init()
{
    if (!engine::DIBWinGInit()) {
        platform::messageBox({}, "DIBWinGInit() failed.", "VM error", platform::BoxIcon::Error);
        return false;
    }
    // The loader's result says whether to redraw, not whether there was a file.
    if (!platform::files::exists(PaletteFile)) {
        FileErrorBox(shellWindow, PaletteFile, LauncherStrings::PaletteMissing);
        return false;
    }
    tintbox::palLoadRiffPal(PaletteFile);
    if (!shellWindow)
        platform::messageBox({}, "shell hwnd is null in vm_init", "oops");

    buffer = engine::DIBWinGCreateDC();
    if (!engine::DIBWinGCreateSurface(buffer, ShellScreen.width, ShellScreen.height))
        return false;
    // Relies on the palette loaded above, whose pointer is used here without a test, and on the
    // surface just made.
    engine::DIBWinGSetDIBColorTable(buffer, 0, tintbox::palGetHPal()->colors());
    return true;
}

void vm_end()
{
    // A second call finds the buffer empty and returns, so DIBWinGExit is not called twice.
    if (buffer.bitmap.empty())
        return;
    buffer = {};
    engine::DIBWinGExit();
}

void vm_paint(const platform::Canvas& canvas)
{
    if (!buffer.bitmap.empty())
        engine::DIBWinGBitBlt(canvas.through(tintbox::palGetHPal()), ShellScreen, buffer, {});
}

bool vm_invalidate(bool update)
{
    shellWindow.invalidate();
    if (update)
        shellWindow.update();
    return shellWindow.exists();
}

bool vm_putPixel(Point at, Colour colour)
{
    if (!bufferArea().contains(at))
        return false;
    buffer.bitmap.row(at.y)[at.x] = colour;
    return true;
}

void vm_line(Point from, Point to, Colour pen)
{
    from = ontoScreen(from);
    to = ontoScreen(to);
    // After the swap x can only grow, so only the vertical step needs a sign.
    if (to.x < from.x)
        std::swap(from, to);

    const Point across{1, 0};
    const Point upOrDown{0, to.y < from.y ? -1 : 1};
    const int width = to.x - from.x;
    const int height = std::abs(to.y - from.y);
    const bool shallow = width > height;
    const int length = std::max(width, height);
    // `error` tells when to step along the shorter axis. From (0, 0) to (4, 2) it starts at -4,
    // gains 4 a step and drops by 8 on reaching zero, which draws (0, 0), (1, 1), (2, 1), (3, 2),
    // (4, 2).
    int error = -length;
    // Both ends are drawn, so a line whose ends coincide is one pixel.
    for (int step = 0; step <= length; ++step) {
        vm_putPixel(from, pen);
        from = from + (shallow ? across : upOrDown);
        error += 2 * std::min(width, height);
        if (error >= 0) {
            from = from + (shallow ? upOrDown : across);
            error -= 2 * length;
        }
    }
}

void vm_box(Rect box, Colour pen, Colour fill)
{
    if (box.empty())
        return;
    const Point first = ontoScreen(box.origin());
    // right() and bottom() lie one past the box, so 1 is taken off before the corner is moved onto
    // the screen, and added back below.
    const Point last = ontoScreen({box.right() - 1, box.bottom() - 1});
    const Rect shown = Rect::fromEdges(first.x, first.y, last.x + 1, last.y + 1);
    // The pen covers the whole box and the fill then all but its border, which leaves a frame one
    // pixel wide.
    fillArea(shown, pen);
    if (fill != pen)
        fillArea(shown.inset(1), fill);
}

ImageBlock vm_saveArea(Rect area)
{
    if (area.empty())
        return {};
    // The pixels start as zeroes, and those of an area that hangs off the screen stay so.
    ImageBlock saved{area.size(), platform::Bytes(static_cast<std::size_t>(area.width) * area.height)};
    visitPixels(area, [&](Colour pixel, int x, int y) { saved.pixels[y * area.width + x] = pixel; });
    return saved;
}

void vm_restoreArea(const ImageBlock& saved, Point at)
{
    // Copies 0 like any other value, unlike vm_drawImage, so that a saved area comes back exactly.
    visitPixels(Rect::at(at, saved.size), [&](Colour& pixel, int x, int y) { pixel = saved.at(x, y); });
}

void vm_shadeArea(Rect area)
{
    visitPixels(area, [](Colour& pixel, int, int) { pixel = ShadeTable[pixel]; });
}

void vm_drawImage(const ImageBlock& image, Point at, Mirror mirror)
{
    visitPixels(Rect::at(at, image.size), [&](Colour& pixel, int x, int y) {
        // Mirroring swaps places within the full image: at a width of 10, place 0 reads column 9,
        // even when part of the image is off the screen.
        const Colour source = image.at(mirror.horizontally ? image.size.width - 1 - x : x,
                                       mirror.vertically ? image.size.height - 1 - y : y);
        if (source != 0)
            pixel = source;
    });
}

} // namespace toolkit
