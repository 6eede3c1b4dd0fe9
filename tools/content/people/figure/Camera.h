#pragma once

/// How a figure is looked at and lit.

#include "content/people/figure/Space.h"

namespace content::figure {

struct Camera {
    /// Its x is to the right of the picture, its z is up the picture, and it looks along its y.
    Frame eye;
    /// The pixels that one unit takes up, one unit from the eye.
    float focalLength = 1;
    /// The column and row of what lies straight ahead.
    float column = 0;
    float row = 0;

    /// Looks along +y from far off, `slope` units down for each unit ahead, with upright things at their full height.
    /// The origin is seen at column 0 and row 0.
    static Camera distant(float pixelsPerUnit, float slope)
    {
        return {{{0, -Far, Far * slope}}, Far * pixelsPerUnit, 0, -Far * slope * pixelsPerUnit};
    }

    /// Looks straight down, with +y at the top of the picture.
    static Camera overhead(float pixelsPerUnit) { return {{Up * Far, Right, -Up, Ahead}, Far * pixelsPerUnit}; }

    /// A column, a row and a depth.
    Point project(Point place) const
    {
        const Point ray = place - eye.origin;
        const float depth = dot(ray, eye.y);
        return {column + dot(ray, eye.x) * focalLength / depth, row - dot(ray, eye.z) * focalLength / depth, depth};
    }

private:
    static constexpr float Far = 6000;
};

/// The directions point toward the lights.
struct Lighting {
    Point key = {-0.5F, -0.6F, 0.62F};
    Point fill = {0.8F, -0.55F, 0.1F};
    /// What casts his shadow on the ground; none for no shadow.
    Point sun = {-0.12F, -0.18F, 1};
};

} // namespace content::figure
