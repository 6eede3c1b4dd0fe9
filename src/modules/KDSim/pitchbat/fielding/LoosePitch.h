#pragma once

/// A pitch that has missed its spot badly may get away from the catcher.

#include "modules/KDSim/records/roster/RosterEntry.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

/// In percent. It is lower for a pitch that is high, or that he must backhand.
int wildCatchChance(int fielding, Hand catcher, Vec2 aim, bool isInZone);

struct LoosePitch {
    /// Where on the pitch's path it comes loose.
    static constexpr int Depth = 69;

    /// But for its position.
    BallLaunch launch;
    /// Otherwise it is the pitcher's fault.
    bool isPassedBall = false;
};

/// For a draw that failed the catch. It draws on from the default generator.
LoosePitch loosePitch(int catchChance, int draw, int mph);

} // namespace ballpark
