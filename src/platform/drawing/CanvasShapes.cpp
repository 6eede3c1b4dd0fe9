/// The canvas's smooth shapes. A pixel is covered by as much as its middle lies inside the shape's edge.

#include "platform/drawing/CanvasTarget.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The edge is a ramp one pixel wide: depth -0.5 gives 0, depth 0 gives a half and 0.5 gives 1.
float coverageAtDepth(float depth)
{
    return std::clamp(depth + 0.5f, 0.0f, 1.0f);
}

float lengthOf(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

/// How far inside a rounded rectangle a pixel lies; negative outside.
float depthInside(Rect area, int radius, int x, int y)
{
    // How far the pixel's middle lies past the straight part of the sides, towards the nearer one;
    // negative between the two.
    const float beyondX = std::max(area.x + radius - x - 0.5f, x + 0.5f - (area.right() - radius));
    const float beyondY = std::max(area.y + radius - y - 0.5f, y + 0.5f - (area.bottom() - radius));
    // Only past both straight parts does the round corner count. In a 20 by 20 area with radius 5,
    // pixel 0, 0 is 4.5 beyond both ways, so its depth is 5 - 6.36 = -1.36, while pixel 0, 5 has 5
    // - 4.5 = 0.5 and is fully covered.
    return radius - (beyondX > 0 && beyondY > 0 ? lengthOf(beyondX, beyondY) : std::max(beyondX, beyondY));
}

// At most half the shorter side, so that opposite corners do not overlap: radius 8 in 20 by 9
// becomes 4. A negative radius becomes 0.
int fittingRadius(Rect area, int radius)
{
    return std::max(0, std::min({radius, area.width / 2, area.height / 2}));
}

std::array<Rect, 4> cornersOf(Rect area, int side)
{
    return {Rect{area.x, area.y, side, side}, Rect{area.right() - side, area.y, side, side},
            Rect{area.x, area.bottom() - side, side, side},
            Rect{area.right() - side, area.bottom() - side, side, side}};
}

Rect pixelAt(Point point)
{
    return Rect::at(point, {1, 1});
}

} // namespace

// `coverageAt` gets canvas coordinates and gives 0..1, which becomes the opacity. It is asked
// about visible pixels only.
template <class Coverage>
void Canvas::paintShape(Rect area, Color color, Coverage coverageAt) const
{
    const Target to = target(area);
    for (int y = to.area.y; y < to.area.bottom(); ++y)
        for (int x = to.area.x; x < to.area.right(); ++x)
            to.blend(x, y, color, static_cast<int>(std::lround(coverageAt(x, y) * Opaque)));
}

void Canvas::fillRounded(Rect area, int radius, Color color, int opacity) const
{
    radius = fittingRadius(area, radius);
    // The three bars and four corners meet without overlapping, since a pixel tinted twice would
    // come out too strong. For 20 by 10 with radius 3 they are 20 by 4, twice 14 by 3, and four
    // times 3 by 3.
    tint(area.inset(0, radius), color, opacity);
    tint({area.x + radius, area.y, area.width - 2 * radius, radius}, color, opacity);
    tint({area.x + radius, area.bottom() - radius, area.width - 2 * radius, radius}, color, opacity);
    for (const Rect corner : cornersOf(area, radius))
        paintShape(corner, color,
                   [&](int x, int y) { return coverageAtDepth(depthInside(area, radius, x, y)) * opacity / Opaque; });
}

void Canvas::outlineRounded(Rect area, int radius, Color color, int thickness) const
{
    radius = fittingRadius(area, radius);
    // A corner square must hold the full thickness of the border even when the radius is smaller.
    const int side = std::max(radius, thickness);
    // The first clip leaves only the top and bottom bars between the corners, the second only the
    // left and right ones.
    clipped(area.inset(side, 0)).outline(area, color, thickness);
    clipped(area.inset(0, side)).outline(area, color, thickness);
    for (const Rect corner : cornersOf(area, side))
        paintShape(corner, color, [&](int x, int y) {
            const float depth = depthInside(area, radius, x, y);
            // The shape less the same shape shrunk by the thickness. With thickness 1, depth 0.5
            // gives 1 - 0 and depth 1.5 gives 1 - 1.
            return coverageAtDepth(depth) - coverageAtDepth(depth - thickness);
        });
}

void Canvas::stroke(Point from, Point to, Color color, float thickness) const
{
    const Point run = to - from;
    // At least 1, so that a stroke whose ends coincide does not divide by zero and becomes a dot.
    // Other whole-numbered ends are never closer than 1.
    const float squaredLength = std::max(1.0f, static_cast<float>(run.x * run.x + run.y * run.y));
    const Rect reach = pixelAt(from).united(pixelAt(to)).inset(-static_cast<int>(thickness) - 1);
    paintShape(reach, color, [&](int x, int y) {
        const Point offset = Point{x, y} - from;
        // The nearest point of the line, as a fraction of its run. Clamping it to the two ends
        // makes them round.
        const float along = std::clamp((offset.x * run.x + offset.y * run.y) / squaredLength, 0.0f, 1.0f);
        return coverageAtDepth(thickness / 2 - lengthOf(offset.x - along * run.x, offset.y - along * run.y));
    });
}

void Canvas::fillTriangle(Point a, Point b, Point c, Color color) const
{
    // Twice the triangle's area, with a sign that tells which way the corners turn. Zero means
    // that they lie on one line.
    const int turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (turn == 0)
        return;
    // The depths below are positive inside only for one direction of turning.
    if (turn < 0)
        std::swap(b, c);
    paintShape(pixelAt(a).united(pixelAt(b)).united(pixelAt(c)), color, [&](int x, int y) {
        const auto depth = [&](Point from, Point to) {
            const Point side = to - from;
            return (side.x * (y + 0.5f - from.y) - side.y * (x + 0.5f - from.x)) / lengthOf(side.x, side.y);
        };
        // The nearest edge decides, and a pixel outside even one edge has a negative depth.
        return coverageAtDepth(std::min({depth(a, b), depth(b, c), depth(c, a)}));
    });
}

} // namespace platform
