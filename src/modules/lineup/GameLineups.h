#pragma once

/// One pass over "game.in", which settles every game's starters, fielders and batting orders.

#include "platform/windows/ModuleRecord.h"

namespace lineup {

/// The module to run next. Unless that is the game, "game.in" is as it was.
platform::ModuleId ProcessGameLineups();

} // namespace lineup
