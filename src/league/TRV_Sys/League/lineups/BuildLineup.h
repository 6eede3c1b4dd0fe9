#pragma once

/// How a computer manager fills out a lineup card from nothing. The hand is always that of the opposing starter, and
/// the team's players must be loaded. Injuries are not looked at: a caller leaves out whom he does not want.

#include "league/TRV_Sys/League/Team.h"

namespace league {

/// Ids of players whom the team does not have are passed over. A position that nobody is left for stays NoPlayer.
Alignment BuildAlignment(const Team& team, Hand hand, std::span<const PlayerId> candidates, bool designatedHitter);

/// The starter bats ninth unless there is a designated hitter among the fielders.
BattingOrder BuildBattingOrder(const Team& team, Hand hand, const Alignment& fielders, PlayerId starter,
                               bool designatedHitter);

/// The first of those with the highest batting value; NoPlayer when there is nobody.
PlayerId BestHitter(const Team& team, Hand hand, std::span<const PlayerId> candidates);

} // namespace league
