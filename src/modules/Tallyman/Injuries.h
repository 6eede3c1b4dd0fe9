#pragma once

/// A game's injuries in the league's books. One that ends a career opens a place for a new free agent.

#include "league/TRV_Sys/League/Association.h"
#include "modules/Tallyman/GameContext.h"

namespace tallyman {

constexpr int CareerEnding = 9999;

/// What the player file keeps of an injury of that duration.
int InjuryLength(int duration, league::SeasonPhase phase, bool keepsCareers);

/// A man whose record cannot be read is passed over. Throws an UpdateFailure when something cannot be written.
void RecordInjuries(const GameContext& game, league::Association& association);

} // namespace tallyman
