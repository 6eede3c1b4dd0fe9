#pragma once

/// What the player has done and the program has not yet seen. It is addressed to a window only as it leaves the queue,
/// since what came before it may have moved the focus or opened a dialog.

#include "platform/windows/Message.h"

#include <functional>
#include <optional>

namespace platform {

struct MouseInput {
    enum class Action { Move, Press, Release, Wheel };

    Action action = Action::Move;
    /// On the screen.
    Point at{};
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;
    int notches = 0;
};

/// What happens to the host window.
enum class HostInput { Close, FocusGained, FocusLost, DisplayChanged };

/// The queue works out `repeat` and `modifiers`, and drops the release of a key that is not down.
void queueKey(KeyEvent key);
void queueMouse(const MouseInput& mouse);
/// Losing the focus releases every key and mouse button first.
void queueHostInput(HostInput input);
/// As of the last key queued.
Modifiers queuedModifiers();

bool hasInput();
/// Takes one input. Nothing when that was a hook's, a frame's or the host window's business.
std::optional<Message> takeInput();
void discardInput(const std::function<bool(const Message&)>& unwanted);
void forgetInput();

} // namespace platform
