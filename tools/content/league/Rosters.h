#pragma once

#include "content/league/teams/Teams.h"
#include "league/TRV_Sys/League/Team.h"
#include "league/TRV_Sys/League/generator/PgdBlock.h"

namespace content {

/// Invents every team's players and writes the player file. The teams that it returns have their players loaded, their
/// staffs named and their lineups made, and of their own records only the number.
std::vector<league::Team> buildRosters(Build& build, const TeamTable& table, const league::PgdBlock& generator,
                                       engine::DayNumber openingDay);

} // namespace content
