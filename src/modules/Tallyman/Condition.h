#pragma once

/// What a day of play, or of rest, does to a player.

#include "league/Records/PlayerRecordData.h"
#include "modules/Tallyman/BoxScore.h"

namespace tallyman {

/// `games` are his lines in the games of the day that he played in. Without fatigue his workload stands still.
league::PlayerRecordData AfterDay(league::PlayerRecordData player, std::span<const RosterLine> games, bool fatigue);

} // namespace tallyman
