#pragma once

/// How a step stops the update. The league is put back as it was before the player is told.

#include "platform/LauncherStrings.h"

#include <source_location>

namespace tallyman {

struct UpdateFailure {
    platform::LauncherStrings text;
    std::source_location where;
};

inline void RequireWritten(bool isWritten, std::source_location where = std::source_location::current())
{
    if (!isWritten)
        throw UpdateFailure{platform::LauncherStrings::AssociationNotWritten, where};
}

/// For what holds of the events of any game that was really played.
inline void RequireConsistent(bool holds, std::source_location where = std::source_location::current())
{
    if (!holds)
        throw UpdateFailure{platform::LauncherStrings::SystemError, where};
}

} // namespace tallyman
