#pragma once

/// The measures that the computer manager's decisions have in common. Most of them are a chance in percent, summed
/// from tuning values, against which the dice are thrown.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

constexpr int LastEarlyInning = 3;
constexpr int LastMiddleInning = 6;

inline bool isCloseAndLate()
{
    return theSituation.isCloseAndLate(theScoreboard.inning(), theScoreboard.lead(theScoreboard.battingTeam()));
}

inline bool decidesTo(int chance)
{
    return theRandom.below(100) < chance;
}

inline int pointsFor(PitchScore kind)
{
    return PlayBalance::value(Tune::pitchScoringOut, static_cast<int>(kind));
}

/// The adjustment for a rating on a scale from very high to very low, whose keys are four thresholds and then five
/// adjustments. The offset picks the same scale in a later family.
inline int fiveStepScale(int rating, Tune firstThreshold, int offset = 0)
{
    constexpr int Thresholds = 4;
    int step = 0;
    while (step < Thresholds && rating < PlayBalance::value(firstThreshold, offset + step))
        ++step;
    return PlayBalance::value(firstThreshold, offset + Thresholds + step);
}

/// What an injury that has just happened adds to the chance of replacing him.
inline int injuryAdjust(const RosterEntry& entry, Tune perPoint, int offset = 0)
{
    const bool isFresh = entry.status.flags.test(PlayerStatus::InjuryUnhandled);
    return isFresh ? entry.status.injurySeverity * PlayBalance::value(perPoint, offset) : 0;
}

} // namespace ballpark
