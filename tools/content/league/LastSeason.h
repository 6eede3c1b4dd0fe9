#pragma once

#include "content/league/teams/Teams.h"
#include "league/TRV_Sys/League/Team.h"

namespace content {

/// The statistics file, with a last season for every active player that fits his ratings and his job, and a career
/// of as many games as his record gives him that ends with it. These lines are only shown: no game is decided by them.
void buildLastSeason(Build& build, const TeamTable& table, const std::vector<league::Team>& teams);

} // namespace content
