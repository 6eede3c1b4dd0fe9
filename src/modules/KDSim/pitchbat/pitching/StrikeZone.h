#pragma once

/// The strike zone, and the grid by which pitcher and batter think of it. An aim is in cells from the zone's centre, as
/// the catcher sees it: a cell is a ninth of the zone's width and height. The nine locations are blocks of three cells
/// by three, row by row from the top.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

/// Its bounds belong to it.
struct ZoneBox {
    Vec3 low;
    Vec3 high;

    constexpr bool contains(Vec3 point) const
    {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
};

constexpr ZoneBox StrikeZoneBox = {{-30, 25, 70}, {30, 90, 119}};
constexpr Vec3 ZoneCentre = {0, 57, 94};
/// Of a left-handed batter.
constexpr ZoneBox LowerBodyBox = {{55, 0, 0}, {125, 150, 100}};
constexpr ZoneBox UpperBodyBox = {{55, 0, 101}, {125, 150, 180}};

constexpr int ZoneCells = 9;
/// The outermost cell that is still in the zone.
constexpr int ZoneEdge = ZoneCells / 2;
constexpr int CellsPerLocation = 3;
constexpr int LocationCount = 9;
constexpr int CentreLocation = 4;

constexpr bool isAimedAtZone(Vec2 aim)
{
    return AbsInt(aim.x) <= ZoneEdge && AbsInt(aim.y) <= ZoneEdge;
}

/// Where an aim is, over the point of the plate.
constexpr Vec3 targetOf(Vec2 aim)
{
    constexpr Vec3 Size = StrikeZoneBox.high - StrikeZoneBox.low;
    return {Size.x * aim.x / ZoneCells, 0, ZoneCentre.z + Size.z * aim.y / ZoneCells};
}

/// From (-1, 1) for the first location to (1, -1) for the last.
constexpr Vec2 ZoneCellOffset(int location)
{
    return {location % 3 - 1, 1 - location / 3};
}

/// An aim outside the zone belongs to the nearest location.
constexpr int locationOf(Vec2 aim)
{
    const int column = (ClampInt(aim.x, -ZoneEdge, ZoneEdge) + ZoneEdge) / CellsPerLocation;
    const int row = (ZoneEdge - ClampInt(aim.y, -ZoneEdge, ZoneEdge)) / CellsPerLocation;
    return 3 * row + column;
}

/// How a person points at the zone, or picks one of four.
enum AimDirection : unsigned { AimMiddle = 0, AimUp = 1, AimDown = 2, AimLeft = 4, AimRight = 8 };

constexpr Vec2 aimToward(unsigned directions, int cells)
{
    const auto sign = [&](AimDirection plus, AimDirection minus) {
        return ((directions & plus) != 0) - ((directions & minus) != 0);
    };
    return {sign(AimRight, AimLeft) * cells, sign(AimUp, AimDown) * cells};
}

} // namespace ballpark
