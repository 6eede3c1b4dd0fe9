#pragma once

/// "wls.sav": which of the two shells was used last, and so where a module that asks for "the shell" leads.

#include "platform/windows/ModuleRecord.h"

namespace launcher {

class LastShellRecord {
public:
    static bool gameInProgress();

    /// A missing or damaged file leaves the league shell, but for a game in progress, which quick play then offers.
    void load();
    void remember(platform::ModuleId shell);
    /// The module to run when `last` has asked for `requested`. With a game in progress it may ask the player.
    platform::ModuleId resolve(platform::ModuleId requested, platform::ModuleId last, platform::Window owner);

private:
    platform::ModuleId shell_ = platform::ModuleId::LeagueShell;
    /// Whether the file said so. Without it, nothing says that the league shell, which may not be there, knows of the
    /// game in progress.
    bool isRecorded_ = false;
    /// Whether the statistics updater has run since the program started.
    bool hasUpdated_ = false;
};

} // namespace launcher
