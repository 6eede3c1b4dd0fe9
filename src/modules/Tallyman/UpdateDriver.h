#pragma once

/// Folds the games of "game.in", with their results in "game.out", into the league.

#include "modules/Tallyman/UpdateScreen.h"

namespace tallyman {

/// A game is booked once, however often this runs. After an UpdateFailure the league is as it was before; after a
/// crash, the next update of that league puts it back first.
void RunUpdate(UpdateScreen& screen);

} // namespace tallyman
