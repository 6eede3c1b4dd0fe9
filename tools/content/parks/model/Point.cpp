/*
 * Works out the builder's shapes on convex polygons whose corners run clockwise as their front is
 * seen; that order gives the normals and depths their sign.
 */
#include "content/parks/model/Point.h"

#include <algorithm>
#include <limits>

namespace content {

Point centreOf(const Polygon& polygon)
{
    Point sum;
    for (const Point corner : polygon)
        sum = sum + corner;
    return sum * (1.0 / static_cast<double>(polygon.size()));
}

Point normalOf(const Polygon& polygon)
{
    // Triangles fanned from the first corner are added up. With no area the sum stays zero, and is
    // returned as it is rather than divided by its length.
    Point sum;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum = sum + (polygon[i] - polygon[0]).cross(polygon[i - 1] - polygon[0]);
    return sum.length() > 0 ? sum.unit() : sum;
}

Polygon clipped(const Polygon& polygon, Point onPlane, Point inward)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = (from - onPlane).dot(inward);
        const double toDepth = (to - onPlane).dot(inward);
        if (fromDepth >= 0)
            kept.push_back(from);
        // Only strictly opposite signs make a cut, so a corner on the plane is kept just once.
        // Depths of 3 and -1 cut at share 0.75.
        if (fromDepth * toDepth < 0)
            kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

Polygon mirrored(const Polygon& polygon)
{
    Polygon image(polygon.size());
    std::ranges::transform(polygon, image.rbegin(), &Point::mirrored);
    return image;
}

Polygon disc(Point centre, double radius, int corners)
{
    Polygon polygon;
    for (int i = 0; i < corners; ++i)
        polygon.push_back(centre + atBearing(360.0 * (i + 0.5) / corners, radius));
    return polygon;
}

Polygon strip(Point from, Point to, double width)
{
    const Point side = (to - from).unit().left() * (width / 2);
    return {from + side, to + side, to - side, from - side};
}

double depthInside(const Polygon& polygon, Point point)
{
    double depth = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Depth is measured to the line of each edge, so a point 3 and 4 units beyond the two
        // sides of a square corner gives -4, not -5.
        const Point outward = (polygon[(i + 1) % polygon.size()] - polygon[i]).left().unit();
        depth = std::min(depth, (polygon[i] - point).dot(outward));
    }
    return depth;
}

} // namespace content
