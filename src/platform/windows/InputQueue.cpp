/*
 * Holds keys, mouse actions and host events in order of arrival and turns them into messages as
 * they are taken. Two views of the keyboard are kept: `queueKey` updates the queue's own on
 * arrival, while `takeInput` and `discardInput` bring `takenKeys` up to date as keys leave. Taken
 * mouse input goes to `routeMouse`, keys pass the hooks on their way to the focused window, and
 * host events are acted on at once and yield no message.
 */
#include "platform/windows/InputQueue.h"

#include "platform/Housekeeping.h"
#include "platform/ScopedValue.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/MessageLoop.h"
#include "platform/windows/Pointer.h"
#include "platform/windows/ToolTip.h"

#include <deque>

namespace platform {
namespace {

using Input = std::variant<KeyEvent, MouseInput, HostInput>;

struct InputQueue {
    std::deque<Input> waiting;
    /// The keyboard and the mouse as they will be when all that is waiting has been taken.
    KeyState keys;
    MouseButtons buttons;
    Point mouse;
    bool isClosing = false;
};

InputQueue& queue()
{
    return everlasting<InputQueue>();
}

// Reads the focus at the moment of the call, so a key that waits longer may get another window. If
// the focused window takes no input, the message carries an empty one.
Message messageFor(const KeyEvent& key)
{
    const Window window = takesInput(Window::focused()) ? Window::focused() : Window();
    return {window, key.down ? Event(msg::KeyDown{key}) : Event(msg::KeyUp{key})};
}

void releaseEverything()
{
    for (const Key key : queue().keys.keysDown())
        queueKey({.key = key, .scanCode = scanCodeOf(key)});
    if (queue().buttons.left)
        queueMouse({MouseInput::Action::Release, queue().mouse, MouseButton::Left});
    if (queue().buttons.right)
        queueMouse({MouseInput::Action::Release, queue().mouse, MouseButton::Right});
}

void tellTopLevel(const Event& event, Window except = {})
{
    for (const Window window : Window::topLevel())
        if (window != except)
            window.send(event);
}

/// While the desktop asks whether to leave, a further click on the close box must not ask again.
void closeDesktop()
{
    if (queue().isClosing)
        return;
    const ScopedValue closing(queue().isClosing, true);
    if (const Window window = desktopWindow())
        window.send(msg::SystemCommand{SystemAction::Close});
    else
        postQuit(0);
}

void follow(HostInput input)
{
    switch (input) {
    case HostInput::Close: closeDesktop(); break;
    case HostInput::DisplayChanged: tellTopLevel(msg::DisplayChanged{}); break;
    case HostInput::FocusLost: tellTopLevel(msg::AppActivate{false}); break;
    case HostInput::FocusGained:
        tellTopLevel(msg::AppActivate{true});
        // The others hear of a palette change only if the active window answers true, and it is
        // left out itself.
        if (const Window active = Window::active(); active.send(msg::QueryPalette{}))
            tellTopLevel(msg::PaletteChanged{active}, active);
        break;
    }
}

} // namespace

void queueKey(KeyEvent key)
{
    const bool wasDown = queue().keys.isDown(key.key);
    if (!key.down && !wasDown)
        return;
    queue().keys.set(key.key, key.down);
    key.repeat = key.down && wasDown;
    // Worked out after `set`, so the press of Shift already carries `shift` and its release no
    // longer does.
    key.modifiers = queue().keys.modifiers();
    queue().waiting.emplace_back(key);
}

void queueMouse(const MouseInput& mouse)
{
    queue().mouse = mouse.at;
    noteButtons(queue().buttons, mouse);
    // Only the end of a run of moves matters.
    auto& waiting = queue().waiting;
    const auto* last = waiting.empty() ? nullptr : std::get_if<MouseInput>(&waiting.back());
    // Move, Move leaves one entry, but Move, Press, Move keeps all three, so a press keeps its
    // place among the moves.
    if (last && last->action == MouseInput::Action::Move && mouse.action == MouseInput::Action::Move)
        waiting.pop_back();
    waiting.emplace_back(mouse);
}

void queueHostInput(HostInput input)
{
    if (input == HostInput::FocusLost)
        releaseEverything();
    queue().waiting.emplace_back(input);
}

Modifiers queuedModifiers()
{
    return queue().keys.modifiers();
}

bool hasInput()
{
    return !queue().waiting.empty();
}

std::optional<Message> takeInput()
{
    // There must be an input waiting. It is copied and popped before anything acts on it, as a
    // hook or a window told by `follow` may queue or take input itself.
    const Input input = queue().waiting.front();
    queue().waiting.pop_front();
    if (const auto* mouse = std::get_if<MouseInput>(&input))
        return routeMouse(*mouse);
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
        hideToolTip();
        takenKeys().set(key->key, key->down);
        if (!offerToHooks(*key))
            return messageFor(*key);
    } else {
        follow(std::get<HostInput>(input));
    }
    return std::nullopt;
}

void discardInput(const std::function<bool(const Message&)>& unwanted)
{
    // What is dropped has happened all the same: no key or button may stay down for it.
    std::erase_if(queue().waiting, [&](const Input& input) {
        // The key is judged as if addressed to the window that has the focus now. Host events fail
        // both tests and stay.
        if (const auto* key = std::get_if<KeyEvent>(&input); key && unwanted(messageFor(*key))) {
            takenKeys().set(key->key, key->down);
            return true;
        }
        if (const auto* mouse = std::get_if<MouseInput>(&input); mouse && unwanted(messageFor(*mouse))) {
            skipMouse(*mouse);
            return true;
        }
        return false;
    });
}

void forgetInput()
{
    // Both views of the keyboard are cleared together. If `takenKeys` kept a key, its release
    // would be dropped by `queueKey` and the key would stay down.
    queue() = {};
    takenKeys() = {};
    forgetMouse();
}

} // namespace platform
