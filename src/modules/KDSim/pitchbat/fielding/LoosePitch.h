#pragma once

/// A pitch that has missed its spot badly may get away from the catcher.

#include "modules/KDSim/records/roster/RosterEntry.h"
#include "modules/KDSim/state/Situation.h"

#include <optional>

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

/// For a draw that failed the catch, of a pitch that crossed the zone or missed it. None when he holds it after all.
/// It draws on from the default generator.
std::optional<LoosePitch> loosePitch(int catchChance, int draw, int mph, bool isInZone);

} // namespace ballpark
