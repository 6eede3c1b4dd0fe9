#pragma once

/// Quick play on a bare desktop, with a script as its player.

#include "league/Records/GameFile.h"
#include "platform/headless/Script.h"
#include "platform/windows/ModuleRecord.h"

#include <gtest/gtest.h>

namespace clubhouse {

using platform::headless::Script;

/// Loads the module and runs it until it ends. The script has to end it.
platform::ModuleId visit(const std::function<void(Script&)>& script);

/// From any screen.
void leave(Script& player);
/// From a setup screen, with the controllers as they are offered.
void start(Script& player);
/// The one game of "game.in".
league::StoredGame composedGame();

} // namespace clubhouse
