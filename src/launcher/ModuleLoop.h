#pragma once

/// Runs the modules one after another, each naming the next.

#include "launcher/LastShellRecord.h"
#include "launcher/MemLog.h"
#include "league/Records/GlueRecord.h"

#include <string_view>

namespace launcher {

/// Whether quick play is the program's front door.
bool usesClubhouse();

class ModuleLoop {
public:
    ModuleLoop() { lastShell_.load(); }

    void readOptions();
    /// Whether a quick switch is among the arguments, which the modules can then read in the glue record.
    bool ParseQuickSwitch(const std::vector<std::string>& arguments);
    /// "-q" or "/q", in either case.
    static bool isQuickSwitch(std::string_view argument);
    /// Only when the store asks for it.
    void OpenMemLog();
    void CloseMemLog() { memLog_.reset(); }

    /// Until a module asks for the end. `returnTo` is where the movies and the missing modules lead.
    void RunModules(platform::ModuleId first, platform::ModuleId returnTo);

private:
    platform::ModuleId run(platform::ModuleId id);
    platform::ModuleId afterFailureOf(platform::ModuleId id);
    bool returnsToClubhouse() const;

    LastShellRecord lastShell_;
    league::GlueRecord glue_;
    std::optional<MemLog> memLog_;
    platform::ModuleId last_ = platform::ModuleId::End;
    platform::ModuleId returnTo_ = platform::ModuleId::End;
    /// Simulated games go to a module that does without the field.
    bool simulatesFast_ = false;
};

} // namespace launcher
