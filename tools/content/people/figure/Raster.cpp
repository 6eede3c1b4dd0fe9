/*
 * Finds, for each sample of a grid, the nearest triangle that covers it and where in that triangle
 * the sample falls. A triangle is dropped if it winds the wrong way, its bounding box is cut to
 * the grid, and the samples in the box are tested by their corner weights. The depths kept in the
 * grid settle which triangle is in front, so they need not come sorted.
 */
#include "content/people/figure/Raster.h"

namespace content::figure {

namespace {

/// The samples, which lie at the middles of their squares, between three coordinates.
std::pair<int, int> samplesWithin(float a, float b, float c, int size)
{
    // Truncating is much faster than rounding down, and does the same once the value is positive.
    const auto after = [&](float value) { return static_cast<int>(std::clamp(value + 0.5F, 0.0F, 1.0F * size)); };
    // The range is half open: coordinates from 1.2 to 3.7 give 1 and 4, so samples 1, 2 and 3,
    // whose middles are 1.5, 2.5 and 3.5.
    return {after(std::min({a, b, c})), after(std::max({a, b, c}))};
}

} // namespace

Grid<Hit> rasterize(std::span<const Point> corners, std::span<const Triangle> triangles, int width, int height,
                    bool clockwise)
{
    // Weights a hair below zero still count, so that rounding leaves no gaps along an edge that
    // two triangles share.
    constexpr float Slack = -1e-4F;
    Grid<Hit> hits(width, height);
    for (int index = 0; index < std::ssize(triangles); ++index) {
        const Point first = corners[triangles[index][0]];
        const Point toSecond = corners[triangles[index][1]] - first;
        const Point toThird = corners[triangles[index][2]] - first;
        const float area = toSecond.x * toThird.y - toSecond.y * toThird.x;
        // Rows count downward, so an anticlockwise triangle has a negative area. An area of zero
        // fails either test, which keeps the division below from dividing by zero.
        if (clockwise ? area <= 0 : area >= 0)
            continue;

        const auto [left, right] = samplesWithin(first.x, first.x + toSecond.x, first.x + toThird.x, width);
        const auto [top, bottom] = samplesWithin(first.y, first.y + toSecond.y, first.y + toThird.y, height);
        const float scale = 1 / area;
        for (int row = top; row < bottom; ++row) {
            const float y = (static_cast<float>(row) + 0.5F - first.y) * scale;
            for (int column = left; column < right; ++column) {
                const float x = (static_cast<float>(column) + 0.5F - first.x) * scale;
                const float second = x * toThird.y - y * toThird.x;
                const float third = y * toSecond.x - x * toSecond.y;
                if (std::min({second, third, 1 - second - third}) < Slack)
                    continue;
                const float depth = first.z + second * toSecond.z + third * toThird.z;
                // At equal depth the earlier triangle stays.
                if (Hit& hit = hits.at(column, row); depth < hit.depth)
                    hit = {depth, index, second, third};
            }
        }
    }
    return hits;
}

} // namespace content::figure
