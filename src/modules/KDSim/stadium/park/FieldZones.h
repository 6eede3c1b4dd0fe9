#pragma once

/// What is the same in every park: fair and foul ground, and the nine zones that the cameras divide the field into.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

#include <span>

namespace ballpark {

struct FieldZones {
    /// The chalk is fair, and two units wide.
    static constexpr bool isFoulGround(Vec2 point) { return point.y < AbsInt(point.x) - 2; }
    /// Beyond the line through first or third base that is square to its foul line.
    static constexpr bool pastCornerBase(Vec2 point) { return AbsInt(point.x) + point.y > 2 * CornerBaseOffset; }

    static int zoneOf(Vec2 point);
    static Vec2 zoneCentre(int zone);
    static std::span<const Vec2> zoneOutline(int zone);

    /// Both coordinates of first base.
    static constexpr int CornerBaseOffset = 1909;
};

} // namespace ballpark
