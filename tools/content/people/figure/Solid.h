#pragma once

/// The smooth solids of which a body and its gear are made: rings strung along an axis, with a skin over them.

#include "content/people/figure/Space.h"

#include <array>
#include <vector>

namespace content::figure {

/// A cross-section. One of no width at either end closes the solid with a dome.
struct Ring {
    float z = 0;
    float halfWidth = 0;
    float halfDepth = 0;
    float forward = 0;
    float outward = 0;
};

/// A stretch over which cloth is creased.
struct Folds {
    float from = 0;
    float to = 0;
    float depth = 0;
};

struct Solid {
    std::vector<Ring> rings; ///< By rising z.
    float squareness = 0;    ///< From an oval at 0 toward a box at 1.
    std::vector<Folds> folds;
    Frame place;
};

/// Three vertices, anticlockwise from outside.
using Triangle = std::array<int, 3>;

struct Skin {
    std::vector<Point> vertices;
    std::vector<Triangle> triangles;
};

/// The solid's closed surface, with vertices about `spacing` apart.
Skin skinOf(const Solid& solid, float spacing);

} // namespace content::figure
