#pragma once

/// The small note that appears when the mouse rests on a window.

#include "platform/windows/Window.h"

namespace platform {

constexpr std::string_view ToolTipClass = "ToolTip";

/// The mouse has come to this window: its tip, if it has one, follows in a moment.
void awaitToolTip(Window window);
void hideToolTip();

} // namespace platform
