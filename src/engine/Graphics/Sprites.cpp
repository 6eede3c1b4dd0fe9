/// The virtual screen's scaled sprites, one-colour glyphs and rain drops.

#include "engine/Graphics/Fix16.h"
#include "engine/Graphics/Raster.h"

#include <cstdlib>

namespace engine::VmGraph {
namespace {

/// Where the columns, or the rows, of a scaled sprite come from.
struct Stretch {
    Stretch(int sourceSize, std::int64_t size, bool flipped, std::int64_t hidden) : last(sourceSize - 1)
    {
        step = size > 1 ? (flipped ? -last : last) * Fix16One / (size - 1) : 0;
        start = (flipped ? last : 0) * Fix16One + Fix16Half + step * hidden;
    }

    std::int64_t sourceAt(Fix16 place) const { return std::clamp<std::int64_t>(place >> Fix16Bits, 0, last); }

    int last;
    Fix16 step;
    Fix16 start;
};

template <typename Ink>
void drawSprite(const VmImage image, const Area area, const Stretch columns, const Stretch rows, const Ink ink)
{
    // A row begins at the whole column of its start, with the fraction of its step.
    const Fix16 rowStart = (columns.start & -Fix16One) + (columns.step & (Fix16One - 1));
    Fix16 v = rows.start;
    for (int y = area.top; y <= area.bottom; ++y, v += rows.step) {
        const std::uint8_t* const source = image.pixels + rows.sourceAt(v) * image.width;
        Fix16 u = rowStart;
        for (std::uint8_t& pixel : std::span(pixelAt(area.left, y), area.columns())) {
            ink(pixel, source[columns.sourceAt(u)]);
            u += columns.step;
        }
    }
}

struct GlyphPen {
    int colour;
    int style;

    void paper(int x, int y) const
    {
        if (!(style & TextTransparent))
            plotUnclipped(x, y, textBackground);
    }

    void plot(int x, int y, bool inked, bool firstColumn) const
    {
        const bool bold = style & TextBold;
        if (inked) {
            plotUnclipped(x, y, colour);
            if (bold)
                plotUnclipped(x + 1, y, colour);
            return;
        }
        // In bold, the pixel before has already painted this one.
        if (!bold || firstColumn)
            paper(x, y);
        if (bold)
            paper(x + 1, y);
    }
};

/// Calls `visit` with each page pixel of a drop's streak and its number. A drop on the clip's last row shows only its
/// upper pixel, since the row below belongs to whatever lies under the view, which nobody redraws.
template <typename Visit>
void forStreak(std::uint32_t position, Page page, const Area& area, Visit visit)
{
    const auto column = static_cast<int>(position >> 16);
    const int row = static_cast<std::uint16_t>(position);
    if (!area.contains(column, row))
        return;
    for (int i = 0; i < std::ssize(DropPixels{}) && row + i <= area.bottom; ++i)
        visit(*pixelAt(column, row + i, page), i);
}

} // namespace

void blitScaled(const VmImage& image, int x, int y, int flags, int w, int h)
{
    const std::int64_t across = std::abs(std::int64_t{w});
    const std::int64_t down = std::abs(std::int64_t{h});
    const Area area = drawableArea().under(x, y, across, down);
    if (area.empty() || !image.pixels || image.width <= 0 || image.height <= 0)
        return;

    const Stretch columns(image.width, across, ((flags & FlipHorizontal) != 0) != (w < 0), std::int64_t{area.left} - x);
    const Stretch rows(image.height, down, ((flags & FlipVertical) != 0) != (h < 0), std::int64_t{area.top} - y);
    withInk(true, remapTable && shadeTable, [&](const auto ink) { drawSprite(image, area, columns, rows, ink); });
}

void blitGlyph(int x, int y, int w, int h, int underlineRow, const std::uint8_t* bits, int colour, int style,
               int format)
{
    if (format > 1)
        return;
    const GlyphPen pen{colour, style};
    const bool halftone = (style & TextHalftone) && !(style & TextBold);
    for (int row = 0; row < h; ++row, bits += (w + 7) / 8) {
        const bool underlined = (style & TextUnderline) && row == underlineRow;
        for (int column = 0; column < w; ++column) {
            const bool set = bits[column / 8] & (0x80 >> column % 8);
            const bool screenedOut = halftone && (w - column + h - row) % 2 != 0;
            pen.plot(x + column, y + row, underlined || (set && !screenedOut), column == 0);
        }
        if ((style & TextItalic) && (h - row) % 2 != 0)
            --x;
    }
}

void plotDrops(std::span<std::uint32_t> positions, std::span<const std::uint32_t> velocities,
               std::span<DropPixels> saved, Page page, int drift)
{
    // The drops go round the view rather than the whole surface, which may be far larger than the view: otherwise
    // most of them would fall where nobody sees them, and a downpour would look like a drizzle.
    const Area area = clipArea(page);
    const Area round = area.empty() ? pageArea(page) : area;
    const int rows = round.bottom - round.top + 1;
    for (std::size_t drop = 0; drop < std::min({positions.size(), velocities.size(), saved.size()}); ++drop) {
        const std::uint32_t moved = positions[drop] + velocities[drop];
        int column = static_cast<int>(moved >> 16) + drift;
        int row = static_cast<std::uint16_t>(moved);
        if (column < round.left)
            column += round.columns();
        if (column > round.right)
            column -= round.columns();
        if (row > round.bottom)
            row -= rows;

        positions[drop] = packDrop(column, row);
        forStreak(positions[drop], page, area, [&](std::uint8_t& pixel, int i) {
            saved[drop][i] = pixel;
            pixel = dropColour;
        });
    }
}

void restoreDrops(std::span<const std::uint32_t> positions, std::span<const DropPixels> saved, Page page)
{
    const Area area = clipArea(page);
    // Backward, since a later drop may have saved an earlier one's streak.
    for (std::size_t drop = std::min(positions.size(), saved.size()); drop-- > 0;)
        forStreak(positions[drop], page, area, [&](std::uint8_t& pixel, int i) { pixel = saved[drop][i]; });
}

} // namespace engine::VmGraph
