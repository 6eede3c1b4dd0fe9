#pragma once

/// What everybody on the field keeps asking of the rest of the game: the outs, the tuning table and the crowd.

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/PlayBalance.h"

namespace ballpark {

inline int tuned(Tune key)
{
    return PlayBalance::value(key);
}

/// The next out ends the inning, which changes what both sides will risk.
inline bool areTwoOut()
{
    return theScoreboard.outs() >= OutsPerHalf - 1;
}

inline void crowdSees(CrowdEvent event)
{
    theCrowdSound.react(theScoreboard.battingTeam(), event);
}

} // namespace ballpark
