#pragma once

/// The diamond: where the bases are, and where a fielder stands to cover one. A base is taken modulo four, so the base
/// that a batter has left, NoBase, is home plate.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

constexpr Base AllBases[] = {FirstBase, SecondBase, ThirdBase, HomePlate};
constexpr Vec2 MoundPoint{0, 1815};

/// A distance in field units.
constexpr int feet(int count)
{
    return count * UnitsPerFoot;
}

constexpr Vec2 BasePoint(Base base)
{
    constexpr int Half = 1909; // ninety feet along the base path is this far along each axis
    constexpr Vec2 Points[BaseCount] = {{Half, Half}, {0, 2 * Half}, {-Half, Half}, {0, 0}};
    return Points[base & (BaseCount - 1)];
}

/// One foot from the base, toward the inside of the diamond.
constexpr Vec2 BaseStandPoint(Base base)
{
    constexpr Vec2 Inward[BaseCount] = {{-feet(1), 0}, {0, -feet(1)}, {feet(1), 0}, {0, feet(1)}};
    return BasePoint(base) + Inward[base & (BaseCount - 1)];
}

/// By the quick distance. Of two that are as near, the one that a runner reaches first.
constexpr Base NearestBase(Vec2 point)
{
    Base nearest = FirstBase;
    for (const Base base : AllBases) {
        if (point.approxDistanceTo(BasePoint(base)) < point.approxDistanceTo(BasePoint(nearest)))
            nearest = base;
    }
    return nearest;
}

/// Strictly between the foul lines.
constexpr bool isInsideFoulLines(Vec2 point)
{
    return AbsInt(point.x) < point.y;
}

} // namespace ballpark
