#pragma once

/// A dialog comes back where the player left it.

#include "platform/windows/Message.h"

namespace ballpark {

constexpr platform::Point LowerLeftCorner{0, platform::ScreenSize.height};
constexpr platform::Point LowerRightCorner{platform::ScreenSize.width, platform::ScreenSize.height};

/// A dialog that is worked while the player watches the field starts out of the way of that, toward `firstPlace`.
void restoreDialogPosition(platform::Window dialog, std::string_view name, std::optional<platform::Point> firstPlace);
void saveDialogPosition(platform::Window dialog, std::string_view name);

/// For a dialog's procedure: does each of the two at its message.
void keepDialogPosition(const platform::Message& message, std::string_view name,
                        std::optional<platform::Point> firstPlace = {});

} // namespace ballpark
