#pragma once

/// What is done once for a league day, after the last of its games.

#include "league/TRV_Sys/League/Association.h"
#include "modules/Tallyman/UpdateScreen.h"

namespace tallyman {

/// Deletes the highlights of earlier days, adds the day's games to the statistics, takes those of a week ago out of
/// the weekly ones, and tires or rests every player. Throws an UpdateFailure when something cannot be written.
void CloseDay(league::Association& association, engine::DayNumber date, UpdateScreen& screen);

} // namespace tallyman
