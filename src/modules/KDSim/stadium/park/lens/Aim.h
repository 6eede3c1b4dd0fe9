#pragma once

/// What a camera looks at: the ball, the place where it will land, or a person.

#include "modules/KDSim/stadium/park/Scenes.h"
#include "modules/KDSim/stadium/park/formats/LensSettings.h"

namespace ballpark {

struct Aim {
    LongVec3 point;
    /// The way that the target itself is going.
    BinAngle heading = 0;
    /// What an eye at the point would look toward.
    Angles3 outlook;
};

/// A target that cannot be followed, such as a ball in a glove, gives way to the man who matters most.
Aim aimAt(CameraTarget target, const LiveScene& scene);

/// What the user swings a Static TV camera around.
LongVec3 editTargetPoint(CameraTarget target, const LiveScene& scene);

/// The pitch of a look from one point to another.
BinAngle pitchToward(LongVec3 eye, LongVec3 point);

} // namespace ballpark
