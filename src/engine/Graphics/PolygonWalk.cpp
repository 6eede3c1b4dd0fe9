/*
 * Steps two edges from the polygon's top vertex to its bottom one in whole-number arithmetic,
 * keeping each column rounded up and the remainder in an error term. The walk goes on only while
 * both edges do.
 */
#include "engine/Graphics/PolygonWalk.h"

namespace engine::VmGraph {
namespace {

// Rounds toward minus infinity, where plain division goes toward zero: -7 by 2 gives -4.
std::int64_t divideDown(std::int64_t a, std::int64_t positive)
{
    return a / positive - (a % positive < 0);
}

} // namespace

bool Edge::startAt(int vertex)
{
    for (from = vertex; from != bottomVertex_; from = to) {
        to = (from + direction_ + polyCount) % polyCount;
        rows = std::int64_t{polyY[to]} - polyY[from];
        // Level and rising segments are passed over, so rows is positive wherever it divides.
        if (rows <= 0)
            continue;
        const std::int64_t across = std::int64_t{polyX[to]} - polyX[from];
        x = polyX[from];
        xStep_ = divideDown(across, rows);
        errorStep_ = across - xStep_ * rows;
        error_ = 0;
        rowsDone = 0;
        return true;
    }
    return false;
}

bool Edge::skip(std::int64_t count)
{
    while (count >= rows - rowsDone) {
        count -= rows - rowsDone;
        if (!startAt(to))
            return false;
    }
    rowsDone += count;
    error_ += count * errorStep_;
    // Does the carries of many steps at once and leaves the error in -rows+1..0. With 3 columns
    // over 4 rows, skipping 2 gives error 6, carries 2 and leaves -2, just as two steps would.
    const std::int64_t carried = -divideDown(-error_, rows);
    x += count * xStep_ + carried;
    error_ -= carried * rows;
    return true;
}

PolygonWalk::PolygonWalk(const Area& area)
{
    if (polyCount < 3 || polyCount > MaxPolygonVertices || area.empty())
        return;
    const auto [minX, maxX] = std::ranges::minmax(std::span(polyX).first(polyCount));
    const auto rows = std::span(polyY).first(polyCount);
    const auto top = static_cast<int>(std::ranges::min_element(rows) - rows.begin());
    const auto bottom = static_cast<int>(std::ranges::max_element(rows) - rows.begin());
    if (minX == maxX || minX > area.right || maxX < area.left || rows[top] > area.bottom || rows[bottom] < area.top)
        return;

    y = rows[top];
    left = Edge(-1, bottom);
    right = Edge(1, bottom);
    going_ = left.startAt(top) && right.startAt(top);
}

void PolygonWalk::skip(std::int64_t rows)
{
    if (rows <= 0)
        return;
    going_ = going_ && left.skip(rows) && right.skip(rows);
    y += rows;
}

} // namespace engine::VmGraph
