/// The virtual screen's polygons in one colour, and in a small repeating picture.

#include "engine/Graphics/PolygonWalk.h"

#include <cstring>

namespace engine::VmGraph {
namespace {

void fillPolygon()
{
    const Area area = clipArea();
    const int colour = fillColour;
    PolygonWalk walk(area);
    // The skip does nothing when the polygon starts inside the area. The edges end on reaching the
    // bottom vertex, so a polygon from row 0 to 10 fills rows 0 to 9.
    for (walk.skip(area.top - walk.y); walk.going() && walk.y <= area.bottom; walk.step()) {
        // Either edge may be the one further left, depending on which way round the vertices run.
        const std::int64_t first = std::max<std::int64_t>(std::min(walk.left.x, walk.right.x), area.left);
        const std::int64_t last = std::min<std::int64_t>(std::max(walk.left.x, walk.right.x), area.right);
        if (first <= last)
            std::memset(drawPage + rowTable[walk.y] + first, colour, last - first + 1);
    }
}

// Rows beyond the list's room are dropped silently.
void appendSpan(std::int64_t first, std::int64_t last)
{
    if (spanList.rowCount < MaxSide)
        spanList.spans[spanList.rowCount++] = {static_cast<int>(first), static_cast<int>(last)};
}

/// Screen column 0 shows the pattern's column `phase`.
template <unsigned Width, unsigned Height>
void fillSpans(const SpanList& list, unsigned phase)
{
    if (!patternBase)
        return;
    const Area page = pageArea();
    for (int i = 0; i < std::min(list.rowCount, MaxSide); ++i) {
        const auto [first, last] = list.spans[i];
        const Area span = page.under(first, std::int64_t{list.firstRow} + i, std::int64_t{last} - first + 1, 1);
        if (span.empty())
            continue;
        // Unsigned wrapping keeps this right for rows above the origin, but only because the
        // heights are powers of two: row 2 with origin 5 and height 4 gives -3, which is pattern
        // row 1.
        const unsigned patternRow = (static_cast<unsigned>(span.top) - patternOriginY) % Height;
        const std::uint8_t* const pattern = patternBase + patternOffset + patternRow * Width;
        std::uint8_t* pixel = pixelAt(span.left, span.top);

        // The rest of one repeat, then whole ones, then the start of another.
        const unsigned column = (span.left + phase) % Width;
        // For 10 pixels from column 3 of a pattern 4 wide, the lead is 1, two whole repeats give
        // 8, and 1 remains.
        const unsigned lead = std::min<unsigned>(span.columns(), Width - column);
        pixel = std::copy_n(pattern + column, lead, pixel);
        unsigned remaining = span.columns() - lead;
        for (; remaining >= Width; remaining -= Width, pixel += Width)
            std::memcpy(pixel, pattern, Width);
        std::copy_n(pattern, remaining, pixel);
    }
}

/// The wider patterns follow their origin four columns at a time.
unsigned widePhase()
{
    // An origin of 7 counts as 4, so screen column 4 shows the pattern's column 0. The negative
    // phase wraps harmlessly, as the widths are powers of two.
    return -static_cast<unsigned>(patternOriginX & ~3);
}

} // namespace

void drawPolygon(std::span<const int> xs, std::span<const int> ys)
{
    // Replaces the shared current polygon. The shortest of the two lists and the vertex storage
    // sets the count, and further vertices are ignored.
    polyCount = static_cast<int>(std::min({xs.size(), ys.size(), polyX.size()}));
    for (int i = 0; i < polyCount; ++i) {
        polyX[i] = xs[i];
        polyY[i] = ys[i];
    }
    drawPolygon();
}

void drawPolygon()
{
    if (polyCount == 1) {
        putPixel(polyX[0], polyY[0], lineColour);
    } else if (polyCount == 2) {
        drawLine(polyX[0], polyY[0], polyX[1], polyY[1]);
    } else {
        // A count of 0 also comes here and draws nothing, since both the walk and the outline
        // refuse fewer than 3 vertices.
        if (fillOn)
            fillPolygon();
        if (!fillOn || lineColour != fillColour)
            outlinePolygon();
    }
}

void outlinePolygon()
{
    if (polyCount < 3 || polyCount > MaxPolygonVertices)
        return;
    for (int from = polyCount - 1; from >= 0; --from) {
        // Vertex 0 joins the last one and so closes the outline: three vertices give 2 to 1, 1 to
        // 0 and 0 to 2.
        const int to = from > 0 ? from - 1 : polyCount - 1;
        drawLine(polyX[from], polyY[from], polyX[to], polyY[to]);
    }
}

void preparePolygon()
{
    // Cleared before the walk is tested, so that a polygon which misses the clip area leaves an
    // empty list and not the previous one's spans.
    spanList.firstRow = spanList.rowCount = 0;
    PolygonWalk walk(clipArea());
    if (!walk.going())
        return;
    // The walk is not advanced to the clip area, so the first row may be negative and spans may
    // reach off the page; fillSpans cuts them when it draws.
    spanList.firstRow = static_cast<int>(walk.y);
    for (; walk.going() && spanList.rowCount < MaxSide; walk.step())
        appendSpan(std::min(walk.left.x, walk.right.x), std::max(walk.left.x, walk.right.x));
    // The loop ends before the bottom vertex's row. The edges keep their columns when they finish,
    // and these give that row its span. If the loop ended because the list was full, nothing is
    // added.
    appendSpan(walk.left.x, walk.right.x);
}

void fillSpansPattern4x4(const SpanList& list)
{
    fillSpans<4, 4>(list, patternOriginX);
}

void fillSpansPattern32x16(const SpanList& list)
{
    fillSpans<32, 16>(list, widePhase());
}

void fillSpansPattern256x128(const SpanList& list)
{
    fillSpans<256, 128>(list, widePhase());
}

} // namespace engine::VmGraph
