#pragma once

/// Finds the nearest triangle at each sample of a picture.

#include "content/common/Image.h"
#include "content/people/figure/Solid.h"

namespace content::figure {

struct Hit {
    static constexpr int Nothing = -1;

    float depth = 1e9F;
    int triangle = Nothing;
    float second = 0; ///< The weights of the triangle's second and third corners.
    float third = 0;
};

/// The corners hold a column, a row and a depth. Only triangles that go anticlockwise are drawn, or with `clockwise`
/// only the others.
Grid<Hit> rasterize(std::span<const Point> corners, std::span<const Triangle> triangles, int width, int height,
                    bool clockwise);

} // namespace content::figure
