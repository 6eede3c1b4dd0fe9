#pragma once

/// The phase's figures as the top-view map sees them.

namespace ballpark {

/// Once a game.
void showPitchesOnMap();

} // namespace ballpark
