#pragma once

/// How the scorer writes something down for a player of the play under way.

#include "modules/KDSim/records/EventLog.h"

namespace ballpark {

int fielderId(FielderSlot fielder);

/// For the man on the mound.
void recordPitching(PitchingCode code);
/// What a man of the batting side does to the pitcher is recorded for the pitcher too.
void recordBatting(int playerId, BattingCode code);
void recordFielding(FielderSlot fielder, FieldingCode code);

/// "Single for Smith." and "Assist for Jones(SS)." in the game's updates.
void announceForBatter(std::string_view what, int playerId);
void announceForFielder(std::string_view what, FielderSlot fielder);
void announcePutout(int runnerId, FielderSlot fielder);

} // namespace ballpark
