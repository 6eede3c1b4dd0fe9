#pragma once

/// A dialog comes back where the player left it.

#include "platform/windows/Message.h"

namespace ballpark {

void restoreDialogPosition(platform::Window dialog, std::string_view name);
void saveDialogPosition(platform::Window dialog, std::string_view name);

/// For a dialog's procedure: does each of the two at its message.
void keepDialogPosition(const platform::Message& message, std::string_view name);

} // namespace ballpark
