#pragma once

/// The message queue as the layer's own dialogs, menus and scripts use it.

#include "platform/windows/Message.h"

#include <functional>

namespace platform {

/// Dispatches messages until it is over, or until the quit, which stays in the queue. `intercept` sees each message
/// first, and keeps one by returning true.
void runModalLoop(const std::function<bool()>& isOver, const std::function<bool(const Message&)>& intercept = {});

/// Timers aside.
bool hasWaitingMessages();

} // namespace platform
