#pragma once

/// What a manager can do to his card. Each change keeps the field and the batting order to the same men, and does
/// nothing when it is not allowed.

#include "league/Records/GameRecordData.h"

namespace lineup {

/// A man off the bench also takes the position of the one he replaces. That may be the pitcher's only with
/// `mayReplaceStarter`.
void putInBattingSlot(league::TeamBlock& team, league::PlayerId player, std::size_t slot, bool mayReplaceStarter);
/// From the catcher to the designated hitter.
void putAtPosition(league::TeamBlock& team, league::PlayerId player, league::FieldPosition position);
void makeStarter(league::TeamBlock& team, league::PlayerId player);

bool isInLineup(const league::TeamBlock& team, league::PlayerId player);

} // namespace lineup
