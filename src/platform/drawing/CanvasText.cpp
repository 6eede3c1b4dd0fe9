/// The canvas's text.

#include "platform/drawing/CanvasTarget.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Typeface.h"

namespace platform {

// The width is returned even when nothing is visible, so callers can still advance by it.
int Canvas::text(std::string_view text, Point at, const TextStyle& style) const
{
    const int width = style.font.width(text);
    // The room is negative, which moves centred and end-aligned text to the left of `at`.
    at.x += alignedOffset(style.align, -width);
    // Italics and accents reach beyond the line's own box.
    const int height = style.font.height();
    const Target to = target(Rect::at(at, {width, height}).inset(-height / 2));
    if (to.area.empty())
        return width;

    Typeface& typeface = style.font.typeface();
    // Counted in subpixels over the whole line, so that fractions of advances add up and are not
    // lost at each character.
    int pen = 0;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        const Glyph& glyph = typeface.glyph(character, pen);
        const Rect box = glyph.box.moved({at.x + pen / Typeface::Subpixels, at.y + typeface.ascent()});
        // Only the visible part is walked, but coverage is indexed from the full box: if the box
        // starts at 10 and the clip at 12, each row begins with its third value.
        const Rect seen = box.intersected(to.area);
        for (int y = seen.y; y < seen.bottom(); ++y)
            for (int x = seen.x; x < seen.right(); ++x)
                to.blend(x, y, style.color, glyph.coverage[(y - box.y) * box.width + x - box.x]);
        pen += glyph.advance;
    }
    return width;
}

void Canvas::textBox(std::string_view text, Rect box, const TextStyle& style) const
{
    // A width of 0 means no wrapping.
    const auto lines = breakLines(text, style.font, style.wrap ? box.width : 0);
    const int height = heightOfLines(style.font, static_cast<int>(lines.size()));
    Point at{box.x + alignedOffset(style.align, box.width),
             box.y + alignedOffset(style.verticalAlign, box.height - height)};
    const Canvas inside = clipped(box);
    for (const std::string_view line : lines) {
        inside.text(line, at, style);
        at.y += linePitch(style.font);
    }
}

} // namespace platform
