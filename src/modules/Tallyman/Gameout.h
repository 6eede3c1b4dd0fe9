#pragma once

/// From the events that a game left in "game.out" to its statistics.

#include "modules/Tallyman/GameContext.h"
#include "platform/Bytes.h"

namespace tallyman {

/// Events that stop early count as far as they go, and those of a man who is not on his side's roster not at all.
/// Throws an UpdateFailure for events that no game could have had.
GameContext ReplayGame(const league::GameRecordData& start, platform::ByteView events);

/// Fills in the pitchers' season records of the box score, from that statistics superfile and this game.
void EnterSeasonTotals(GameContext& game, std::string_view statisticsPath);

} // namespace tallyman
