/// The virtual screen's lines and rectangles.

#include "engine/Graphics/Raster.h"

#include <cstdlib>
#include <cstring>

namespace engine::VmGraph {
namespace {

// Does no clipping, so the area must lie within the page. An empty area has its bottom above its
// top, and the loop then runs not once.
void fill(Area area, int colour)
{
    for (int y = area.top; y <= area.bottom; ++y)
        std::memset(pixelAt(area.left, y), colour, area.columns());
}

/// A line's end, seen along the axis on which it is being clipped.
struct End {
    // Pointers, so that clipping changes the caller's coordinates, and one routine serves both
    // axes by exchanging the roles of x and y.
    int* along;
    int* across;
};

/// Draws both ends in to `least`..`most`. False when the line misses that range.
bool clipEnds(End low, End high, int least, int most)
{
    // Swaps only the local pairs of pointers; the caller's ends keep their order.
    if (*low.along > *high.along)
        std::swap(low, high);
    if (*low.along > most || *high.along < least)
        return false;

    constexpr int FractionBits = 8;
    const auto riseOver = [&](std::int64_t cut) {
        // The share of the line that is cut off, in 256ths. For a line from (0,0) to (100,50) cut
        // at column 10 it is 10 * 256 / 100 = 25, and the rise is 25 * 50 >> 8 = 4. The divisor
        // cannot be 0: ends that are level along this axis and passed the range test need no cut.
        const std::int64_t share = (cut << FractionBits) / (std::int64_t{*high.along} - *low.along);
        return share * (std::int64_t{*high.across} - *low.across) >> FractionBits;
    };
    if (*low.along < least) {
        *low.across = static_cast<int>(*low.across + riseOver(std::int64_t{least} - *low.along));
        *low.along = least;
    }
    // The lambda reads the ends afresh, so this cut is measured on the line as the first cut left
    // it.
    if (*high.along > most) {
        *high.across = static_cast<int>(*high.across - riseOver(std::int64_t{*high.along} - most));
        *high.along = most;
    }
    return true;
}

} // namespace

void fillRect(int x, int y, int w, int h)
{
    fill(pageArea().under(x, y, w, h), fillColour);
}

void drawHLine(int x, int y, int length)
{
    // Cut to the page only, not to the clip rectangle; a length of 0 or less draws nothing.
    fill(pageArea().under(x, y, length, 1), lineColour);
}

void drawVLine(int x, int y, int length)
{
    fill(pageArea().under(x, y, 1, length), lineColour);
}

void fillRows(int firstRow, int rowCount, int colour)
{
    Area wholeRows = pageArea();
    // Widens the area from the visible columns to the full stored row, because the rounded width
    // may pass the page's right edge. With clipRight 319 the width is 320.
    wholeRows.right = std::abs(pitch) - 1;
    fill(wholeRows.under(0, firstRow, (clipRight + 3) & ~3, rowCount), colour);
}

void drawRect(int x, int y, int w, int h)
{
    const Area shown = drawableArea().under(x, y, w, h);
    if (fillOn) {
        fill(shown, fillColour);
        if (lineColour == fillColour)
            return;
    }
    // A side that was clipped away is not drawn along the clip's edge in its place.
    fill(shown.under(x, y, w, 1), lineColour);
    // The sums are made in 64 bits, since a far corner may pass the range of int.
    fill(shown.under(x, std::int64_t{y} + h - 1, w, 1), lineColour);
    fill(shown.under(x, y, 1, h), lineColour);
    fill(shown.under(std::int64_t{x} + w - 1, y, 1, h), lineColour);
}

void drawLine(int x1, int y1, int x2, int y2)
{
    if (clipOn) {
        // The empty test comes first because clipEnds needs a range that is not inverted. The
        // second call moves x only between its already clipped ends, so x stays in range.
        if (clipArea().empty() || !clipEnds({&x1, &y1}, {&x2, &y2}, clipLeft, clipRight) ||
            !clipEnds({&y1, &x1}, {&y2, &x2}, clipTop, clipBottom))
            return;
    }
    // Both ends are drawn, hence the added 1: rows 3 to 7 make a length of 5.
    if (x1 == x2)
        drawVLine(x1, std::min(y1, y2), std::abs(y2 - y1) + 1);
    else if (y1 == y2)
        drawHLine(std::min(x1, x2), y1, std::abs(x2 - x1) + 1);
    else
        drawLineUnclipped(x1, y1, x2, y2);
}

void drawLineUnclipped(int x1, int y1, int x2, int y2)
{
    // Going from left to right makes a line cover the same pixels whichever end is given first.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const std::int64_t across = std::int64_t{x2} - x1;
    const std::int64_t down = std::abs(std::int64_t{y2} - y1);
    const int rowStep = y2 >= y1 ? 1 : -1;
    const bool shallow = across > down;
    const std::int64_t longer = std::max(across, down);
    const std::int64_t shorter = std::min(across, down);

    // Counts in doubled units to avoid fractions. From (0,0) to (4,2) the error starts at -4 and
    // the pixels are (0,0), (1,1), (2,1), (3,2) and (4,2). A line of equal sides moves diagonally
    // at every step.
    std::int64_t error = -longer;
    for (std::int64_t step = 0; step <= longer; ++step) {
        plotUnclipped(x1, y1, lineColour);
        error += 2 * shorter;
        const bool diagonal = error >= 0;
        if (diagonal)
            error -= 2 * longer;
        if (shallow || diagonal)
            ++x1;
        if (!shallow || diagonal)
            y1 += rowStep;
    }
}

} // namespace engine::VmGraph
