#pragma once

/// What becomes of the pitch that was called, once the pitcher's ratings, his fatigue and luck have had their say.

#include "modules/KDSim/pitchbat/pitching/PitchSelection.h"

namespace ballpark {

struct PitchCall {
    PitchType type = Fastball;
    Vec2 aim;
    PitchEffort effort = PitchEffort::Normal;
};

struct Delivery {
    PitchType type = Fastball;
    /// The shape that it flies, which for a pitch that hangs is another's.
    PitchType pathType = Fastball;
    Vec2 plannedAim;
    /// Where it really goes.
    Vec2 aim;
    Vec2 breakOffset;
    /// In tenths of the shape's own size.
    int breakScale = 0;
    int mph = 0;
    bool isHanging = false;
    /// It missed its spot by so much that it may get past the catcher.
    bool isWild = false;

    /// The way that the ball is going as it reaches the bat.
    Angles3 flightAngles() const;
};

Delivery deliverPitch(const RosterEntry& pitcher, const PitchCall& call, Random& random);

Vec3 releasePointOf(const RosterPlayer& pitcher);

} // namespace ballpark
