#pragma once

/// The launcher's two dialogs.

#include "platform/windows/ModuleRecord.h"

namespace launcher {

/// Each is the id of its button.
enum class GameChoice { Play = 1007, SaveForLater = 1008, Simulate = 1009, Delete = 1010 };

/// Nothing but closing the program gets past it without a choice.
std::optional<GameChoice> runGameInProgressDialog(platform::Window owner);

/// A button for each module, for whoever works on them.
platform::ModuleId runStartDialog(platform::Window owner);

} // namespace launcher
