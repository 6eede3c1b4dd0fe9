#pragma once

/// One call of one module: its library is loaded, run and unloaded again.

#include "platform/windows/ModuleRecord.h"

namespace launcher {

struct ModuleFile {
    /// Empty for an entry of the launcher itself.
    std::string_view library;
    const char* entry = nullptr;
};

/// The module that it asks for next. None, after the player has been told, when the library or its entry is missing.
std::optional<platform::ModuleId> CallModule(const ModuleFile& module, platform::ModuleId returnTo);

} // namespace launcher
