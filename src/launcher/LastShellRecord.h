#pragma once

/// "wls.sav": which of the two shells was used last, and so where a module that asks for "the shell" leads.

#include "platform/windows/ModuleRecord.h"

namespace launcher {

class LastShellRecord {
public:
    static bool gameInProgress();

    /// A missing or damaged file leaves quick play, which a new player starts in: the league shell is had only by
    /// choosing it.
    void load();
    void remember(platform::ModuleId shell);
    /// The module to run when `last` has asked for `requested`. With a game in progress it may ask the player.
    platform::ModuleId resolve(platform::ModuleId requested, platform::ModuleId last, platform::Window owner);

private:
    platform::ModuleId shell_ = platform::ModuleId::Clubhouse;
    /// Whether the statistics updater has run since the program started.
    bool hasUpdated_ = false;
};

} // namespace launcher
