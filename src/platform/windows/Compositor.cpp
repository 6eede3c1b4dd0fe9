/*
 * Keeps one image of the whole screen and redraws the damaged rectangles of it. Changes to windows
 * add patches by way of `damageScreen`; `composeScreen` takes the list and, for each patch, goes
 * through the window tree from the bottom up, painting frame, surface or background, widget and
 * then children. `topmostCover` lets that walk begin at the highest window that hides the patch.
 */
#include "platform/windows/Compositor.h"

#include "platform/Backend.h"
#include "platform/Housekeeping.h"
#include "platform/drawing/Pixels.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Frame.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// With more separate patches than this, one that holds them all is cheaper.
constexpr std::size_t MostPatches = 8;

// The damage begins as the whole screen, so the first composition paints everything.
struct Screen {
    Image image;
    std::vector<Rect> damage{Rect::of(ScreenSize)};
};

Screen& screen()
{
    return everlasting<Screen>();
}

// `origin` is where the surface's first pixel lies on the screen: with an origin at 100 and an
// area from 130, each row is read from its column 30. The area must lie within both images.
void copySurface(const WindowRecord& record, Point origin, Rect area)
{
    std::array<Image::Pixel, 256> palette;
    if (record.followsPalette)
        std::ranges::transform(Palette::screen().colors(), palette.begin(), [](Color color) { return pixelOf(color); });
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::span from(record.surface.row(y - origin.y) + area.x - origin.x, area.width);
        Image::Pixel* to = screen().image.row(y) + area.x;
        // Values below 256 are palette indexes, looked up only now; larger ones are colours
        // already. A change of palette therefore needs no new drawing by the program.
        if (record.followsPalette)
            std::ranges::transform(from, to, [&](Image::Pixel p) { return p < palette.size() ? palette[p] : p; });
        else
            std::ranges::copy(from, to);
    }
}

/// The topmost of the windows that hides all of `area`: nothing below it need be drawn.
std::optional<std::size_t> topmostCover(const std::vector<Window>& windows, Point origin, Rect area)
{
    // A window covers by its client area alone, so one whose frame reaches into the area does not
    // count.
    for (std::size_t index = windows.size(); index-- > 0;) {
        const Record record = recordOf(windows[index]);
        if (record->isOnScreen() && !record->transparent &&
            clientArea(record->bounds.moved(origin), record->style).contains(area))
            return index;
    }
    return std::nullopt;
}

void composeWindow(const WindowRecord& record, Point parentOrigin, Rect area)
{
    const Rect bounds = record.bounds.moved(parentOrigin);
    // The shadow reaches beyond the bounds, so a patch beside the window may still need it.
    if (!record.isOnScreen() || !withShadow(bounds).overlaps(area))
        return;
    const Canvas canvas = Canvas(screen().image).clipped(area);
    const Rect client = clientArea(bounds, record.style);
    if (!client.contains(area))
        drawFrame(canvas, record, bounds);

    const Rect seen = client.intersected(area);
    if (seen.empty())
        return;
    const auto cover = topmostCover(record.children, client.origin(), seen);
    // When a child hides all that is seen, the window's own pixels would be painted over, and are
    // left out.
    if (!cover) {
        if (!record.surface.empty())
            copySurface(record, client.origin(), seen);
        else if (!record.transparent)
            canvas.fill(seen, record.background.value_or(Black));
        if (record.widget)
            record.widget->draw(canvas.part(client));
    }
    // If child 2 of five is the cover, children 2, 3 and 4 are drawn. They get `seen` as their
    // area, which keeps them inside this client area.
    for (const Window child : std::span(record.children).subspan(cover.value_or(0)))
        composeWindow(*recordOf(child), client.origin(), seen);
}

void compose(Rect area)
{
    const auto cover = topmostCover(desktop().topLevel, {}, area);
    if (!cover)
        Canvas(screen().image).fill(area, Black);
    for (const Window window : std::span(desktop().topLevel).subspan(cover.value_or(0)))
        composeWindow(*recordOf(window), {}, area);
}

} // namespace

void damageScreen(Rect area)
{
    area = area.intersected(Rect::of(ScreenSize));
    auto& patches = screen().damage;
    if (area.empty() || std::ranges::any_of(patches, [&](Rect patch) { return patch.contains(area); }))
        return;
    // With eight patches waiting, a further one joins them all into a single rectangle.
    const bool mergeAll = patches.size() >= MostPatches;
    std::erase_if(patches, [&](Rect patch) {
        // `area` grows with each patch it takes in, and the patches after that are tested against
        // the larger rectangle.
        const bool merges = mergeAll || patch.overlaps(area);
        if (merges)
            area = area.united(patch);
        return merges;
    });
    patches.push_back(area);
}

void damageClient(Window window, Rect area)
{
    if (window.isVisible())
        damageScreen(area.intersected(window.clientRect()).moved(window.toScreen({})));
}

void damageFrame(Window window)
{
    if (window.isVisible())
        damageScreen(withShadow(window.screenBounds()));
}

void damagePaletteFollowers()
{
    for (const auto& [handle, record] : desktop().records)
        if (record->followsPalette)
            damageClient(record->self, record->self.clientRect());
}

bool isScreenDamaged()
{
    return !screen().damage.empty();
}

Image* surfaceToChange(Window window, Rect area, bool throughPalette)
{
    const Record record = recordOf(window);
    if (!record || !backend().isWatched())
        return nullptr;
    // The surface is made at the first drawing and filled with the background, so the whole client
    // area changes, not just the part asked for.
    if (record->surface.empty()) {
        record->surface = Image(window.clientSize(), record->background.value_or(Black));
        area = window.clientRect();
    }
    record->followsPalette |= throughPalette;
    damageClient(window, area);
    return &record->surface;
}

std::vector<Rect> composeScreen()
{
    if (screen().image.empty())
        screen().image = Image(ScreenSize, Black);
    // The list is emptied before anything is drawn, so damage reported during the drawing is kept
    // for the next call.
    std::vector<Rect> patches = std::exchange(screen().damage, {});
    std::ranges::for_each(patches, compose);
    return patches;
}

const Image& screenImage()
{
    return screen().image;
}

} // namespace platform
