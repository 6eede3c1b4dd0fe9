#pragma once

/// The camera of the broadcast view, behind home plate. The pictures of the parks and the figures are made for it.

#include "engine/Math/ShortRect.h"
#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark::broadcast {

constexpr int Width = 640;
constexpr int Height = 400;
constexpr ShortRect View = {0, 0, Width - 1, Height - 1};

constexpr Vec3 Eye = {0, -950, 260};
/// Where the point straight ahead of the eye is seen.
constexpr Vec2 Centre = {319, 95};

/// At ReferenceDepth from the eye, ReferenceUnits of the field take up ReferencePixels: across, and up.
constexpr int ReferenceDepth = 905;
constexpr Vec2 ReferenceUnits = {328, 260};
constexpr Vec2 ReferencePixels = {321, 305};

/// In an inset, InsetUnits of the ground take up InsetPixels: across, and away.
constexpr Vec2 InsetUnits = {9, 27};
constexpr int InsetPixels = 2;

/// Where a point of the field is seen in the main view.
inline Vec2 project(Vec3 point)
{
    // The mound is raised, so the field beyond it lies a little lower.
    constexpr int BeyondTheMound = 2100;
    constexpr int Drop = 3;

    const int depth = point.y == Eye.y ? 1 : point.y - Eye.y;
    const std::int64_t across = ReferencePixels.x * ReferenceDepth / depth;
    const std::int64_t up = ReferencePixels.y * ReferenceDepth / depth;
    const int drop = point.xy().length() > BeyondTheMound ? Drop : 0;
    return {wrap16(Centre.x + across * point.x / ReferenceUnits.x),
            wrap16(Centre.y - up * (point.z - Eye.z) / ReferenceUnits.y + drop)};
}

} // namespace ballpark::broadcast
