#pragma once

/// The builder's geometry, in field units and at full precision.

#include "modules/KDSim/Baseball.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content {

constexpr double feet(double count)
{
    return count * ballpark::UnitsPerFoot;
}

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point operator*(Point a, double n) { return {a.x * n, a.y * n, a.z * n}; }

    constexpr double dot(Point b) const { return x * b.x + y * b.y + z * b.z; }
    constexpr Point cross(Point b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Point unit() const { return *this * (1 / length()); }
    constexpr Point at(double height) const { return {x, y, height}; }
    constexpr Point mirrored() const { return {-x, y, z}; }
    /// A quarter turn to the left, seen from above.
    constexpr Point left() const { return {-y, x, 0}; }
    /// In degrees from home plate: 0 toward second base, 45 along the first-base line.
    double bearing() const { return std::atan2(x, y) / radians(1); }
};

inline Point atBearing(double degrees, double distance)
{
    return {std::sin(radians(degrees)) * distance, std::cos(radians(degrees)) * distance};
}

/// So far along the first-base line, and so far into foul ground from it.
constexpr Point alongLine(double along, double foul)
{
    return Point{along + foul, along - foul} * (1 / std::numbers::sqrt2);
}

constexpr Point between(Point a, Point b, double share)
{
    return a + (b - a) * share;
}

/// Convex, and clockwise as its front is seen: from above, if it lies on the ground.
using Polygon = std::vector<Point>;

Point centreOf(const Polygon& polygon);
/// Of length 1, toward whoever sees its front.
Point normalOf(const Polygon& polygon);
/// The part on the side of a plane that `inward` points to.
Polygon clipped(const Polygon& polygon, Point onPlane, Point inward);
/// Its reflection in the line from home plate to second base, clockwise again.
Polygon mirrored(const Polygon& polygon);

// These lie on the ground.
Polygon disc(Point centre, double radius, int corners);
Polygon strip(Point from, Point to, double width);
/// How far a point is from the nearest edge: negative outside.
double depthInside(const Polygon& polygon, Point point);

/// Stands on a base line that runs from left to right as it is seen. It starts at its top left, as a picture does.
inline Polygon upright(Point left, Point right, double bottom, double top)
{
    return {left.at(top), right.at(top), right.at(bottom), left.at(bottom)};
}

} // namespace content
