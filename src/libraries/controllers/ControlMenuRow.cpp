/*
 * Draws one menu row from left to right: the pictures for its input, a number for a button that
 * has no picture, and the name on a button that fills the rest. The input alone decides which
 * columns of the glyph strip appear, while the enabled and marked flags decide the strip's row and
 * the button's look. Being disabled takes precedence over the other flags.
 */
#include "libraries/controllers/ControlMenuRow.h"

#include "libraries/Prefstore/Fonts.h"
#include "platform/drawing/Art.h"

#include <fmt/format.h>

namespace joyset {

using namespace platform;

namespace {

constexpr int GlyphWidth = 26;
constexpr int ButtonsWithGlyphs = 8;
// A quarter turn in hundredths of a degree. An angle of 27000 gives step 3 and so column 20, the
// last before the buttons.
constexpr int HatStep = 9000;

/// The columns and the rows of the glyph strip.
enum GlyphColumn { StickCentered = 5, RudderCentered = 11, ThrottleCentered = 14, HatUp = 17, FirstButton = 21 };
// The values are multiplied by the row height to find a place in the strip, so their order must
// follow the picture.
enum GlyphRow { NormalGlyphs, PressedGlyphs, DisabledGlyphs };

constexpr Color LightGrey{192, 192, 192};
constexpr Color Grey{135, 135, 135};
constexpr Color DarkGrey{83, 83, 83};
constexpr Color Yellow{255, 255, 0};
constexpr Color Shadow{24, 28, 36};
constexpr Color PressedFace{2, 15, 178};
constexpr Color DisabledFace{165, 165, 165};

void drawGlyph(const Canvas& canvas, Point at, int column, GlyphRow row)
{
    static const Image strip = loadArt("controls\\glyphs");
    const Point inStrip{column * GlyphWidth, row * ControlMenuRow::Height};
    // The whole strip is shifted and the clip shows one cell of it. Column 21 starts at 546, so
    // for a cell at x = 1 the strip is drawn from x = -545.
    canvas.clipped(Rect::at(at, {GlyphWidth, ControlMenuRow::Height})).draw(strip, at - inStrip);
}

void drawButton(const Canvas& canvas, Rect area, Color face, bool pressed)
{
    canvas.fill(area, face);
    canvas.outline(area, Grey);
    // A light top and dark bottom make the button look raised; swapping them makes it look sunken.
    canvas.fill({area.x, area.y, area.width, 1}, pressed ? DarkGrey : White);
    canvas.fill({area.x, area.bottom() - 1, area.width, 1}, pressed ? White : DarkGrey);
}

} // namespace

std::vector<int> ControlMenuRow::glyphs() const
{
    const InputPosition& position = input.position;
    std::vector<int> columns;
    if (position.has(AxisX) || position.has(AxisY))
        columns.push_back(StickCentered + position.valueOf(AxisY) * 3 + position.valueOf(AxisX));
    if (position.has(AxisZ))
        columns.push_back(ThrottleCentered + position.valueOf(AxisZ));
    if (position.has(AxisR))
        columns.push_back(RudderCentered - position.valueOf(AxisR));
    // The value is tested rather than the mask, so a hat that is named but centred adds no
    // picture.
    if (position.valueOf(AxisHat) != HatCentered)
        columns.push_back(HatUp + position.valueOf(AxisHat) / HatStep);
    if (input.button >= 1 && input.button <= ButtonsWithGlyphs)
        columns.push_back(FirstButton + input.button - 1);
    return columns;
}

void ControlMenuRow::draw(const Canvas& canvas, Rect bounds) const
{
    const Font font = prefstore::createFont("Arial", 10, prefstore::CompactStyle);
    // The text of a marked row drops by one pixel, along with its sunken button.
    const int textTop = bounds.y + (Height - font.height()) / 2 + (marked ? 1 : 0);
    canvas.fill(bounds, LightGrey);

    int x = bounds.x + 1;
    for (const int column : glyphs()) {
        drawGlyph(canvas, {x, bounds.y}, column, !enabled ? DisabledGlyphs : marked ? PressedGlyphs : NormalGlyphs);
        x += GlyphWidth;
    }
    if (input.button > ButtonsWithGlyphs)
        x += canvas.text(fmt::format("({})", input.button), {x, textTop}, {font, Black});

    const Rect button = Rect::fromEdges(x + 1, bounds.y + 1, bounds.right() - 2, bounds.bottom() - 1);
    drawButton(canvas, button, !enabled ? DisabledFace : marked ? PressedFace : Face, marked);

    const Canvas face = canvas.clipped(button);
    const Point textAt{x + font.averageWidth(), textTop};
    // The shadow goes first so that the name lies over it.
    if (enabled)
        face.text(name, textAt + Point{1, 1}, {font, Shadow});
    face.text(name, textAt, {font, !enabled ? Grey : highlighted ? Yellow : White});
}

} // namespace joyset
