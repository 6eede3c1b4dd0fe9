#pragma once

/// What the game's updates say of a man as he comes to the plate or takes the mound.

#include "modules/KDSim/records/roster/RosterEntry.h"

namespace ballpark {

/// His average counts today's game in. The other numbers are today's if he has been up before, and else the season's.
std::string batterIntroduction(const RosterEntry& batter, std::string_view team, bool hasBeenUp);

/// Today's numbers once he has thrown a pitch, and until then the season's.
std::string pitcherIntroduction(const RosterEntry& pitcher, std::string_view team);

} // namespace ballpark
