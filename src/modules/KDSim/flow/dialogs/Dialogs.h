#pragma once

/// The game's dialogs. One that is run is modal, and the game waits; one that is opened stays beside the running game
/// until the player closes it.

#include "modules/KDSim/Baseball.h"
#include "platform/windows/Window.h"

namespace ballpark {

/// False only when the sheet could not be shown.
bool runGameOptions(platform::Window owner);
void runDefensivePositioning(platform::Window owner);
void runPlaySetup(platform::Window owner);

platform::Window openDefensivePositioning(platform::Window owner);
platform::Window openVisitMound(platform::Window owner);
platform::Window openLensDialog(platform::Window owner);
platform::Window openReplayPanel(platform::Window owner);

/// The player is typing in the LENS dialog.
bool isNamingPreset(platform::Window lensDialog);

} // namespace ballpark
