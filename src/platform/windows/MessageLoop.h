#pragma once

/// The message queue. Posted messages come first, then the quit, input, painting and window timers. Loops may nest.

#include "platform/windows/Message.h"

#include <optional>
#include <span>

namespace platform {

/// Takes the next message, if one is waiting. With none it costs next to nothing.
std::optional<Message> pollMessage();
/// Waits for the next message.
Message waitMessage();

/// Hands the message to its window. A key in a dialog moves among its controls, and a key that types something is
/// followed by `msg::Character`.
void dispatch(const Message& message);

/// Dispatches messages until the quit, and gives its exit code.
int runMessageLoop();
/// Dispatches what is waiting. A quit stays in the queue, and the result is then false.
bool dispatchPending();

/// A modal loop that takes the quit ends, and posts it again for the loop around it.
void postQuit(int exitCode);

/// Drops the waiting messages that `unwanted` picks, input and the quit among them; the others keep their order.
void discardMessages(const std::function<bool(const Message&)>& unwanted);

struct Accelerator {
    Key key = Key::None;
    int command = 0;
    Modifiers modifiers{};
};

/// When the message is the press of one of the keys, sends `window` its command and returns true: the message is
/// then not to be dispatched.
bool translateAccelerator(Window window, std::span<const Accelerator> table, const Message& message);

} // namespace platform
