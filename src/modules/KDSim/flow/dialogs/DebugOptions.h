#pragma once

/// The developers' switches. Each belongs to the part of the game that it affects; these only carry them between
/// their owners, the store's section "Debug", and three dialogs.

#include "platform/windows/Window.h"

namespace ballpark {

void loadDebugSwitches();
void loadLogSwitches();

void runDebugOptions(platform::Window owner);
void runLogFiles(platform::Window owner);
/// Has the next player who is checked for an injury get one.
void runForcedInjury(platform::Window owner);

} // namespace ballpark
