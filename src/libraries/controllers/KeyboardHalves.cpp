/*
 * Lets each half of the keyboard act as a joystick with eight directions and two buttons. A
 * capture installs a keyboard hook, whose events are turned into a position and a button mask and
 * passed to the callback in the form that a joystick uses. The two halves are separate objects
 * with their own hooks, so two players can share one keyboard.
 */
#include "libraries/controllers/Devices.h"
#include "platform/windows/Keyboard.h"

#include <algorithm>
#include <span>

namespace joyset {

using platform::Key;

namespace {

struct DirectionKey {
    Key key;
    int x;
    int y;
};

// clang-format off
constexpr DirectionKey LeftDirections[] = {
    {Key::Q, -1, -1}, {Key::W, 0, -1}, {Key::E, 1, -1},
    {Key::A, -1,  0},                  {Key::D, 1,  0},
    {Key::Z, -1,  1}, {Key::X, 0,  1}, {Key::C, 1,  1},
};
// The number pad repeats the directions of the navigation keys, so either group works.
constexpr DirectionKey RightDirections[] = {
    {Key::Home,    -1, -1}, {Key::Up,      0, -1}, {Key::PageUp,   1, -1},
    {Key::Left,    -1,  0},                        {Key::Right,    1,  0},
    {Key::End,     -1,  1}, {Key::Down,    0,  1}, {Key::PageDown, 1,  1},
    {Key::Keypad7, -1, -1}, {Key::Keypad8, 0, -1}, {Key::Keypad9,  1, -1},
    {Key::Keypad4, -1,  0},                        {Key::Keypad6,  1,  0},
    {Key::Keypad1, -1,  1}, {Key::Keypad2, 0,  1}, {Key::Keypad3,  1,  1},
};
// clang-format on

/// Eight keys that stand for a stick, and two for its buttons.
class KeyboardHalf {
public:
    KeyboardHalf(std::span<const DirectionKey> directions, Key button1, Key button2)
        : directions_(directions), button1_(button1), button2_(button2)
    {
    }

    bool capture(CaptureCallback callback)
    {
        if (callback_)
            return false;
        callback_ = std::move(callback);
        // Takes over a direction that is already held. The first match in table order wins: with
        // Up and Left both down, it is Up.
        const auto held = std::ranges::find_if(directions_, platform::isKeyDown, &DirectionKey::key);
        position_ = held == directions_.end() ? AtRest : InputPosition::stick(held->x, held->y);
        hook_ = platform::addKeyboardHook([this](const platform::KeyEvent& event) { return take(event); });
        return true;
    }

    void release()
    {
        platform::removeKeyboardHook(hook_);
        callback_ = nullptr;
    }

private:
    static inline const InputPosition AtRest = InputPosition::stick(0, 0);

    bool take(const platform::KeyEvent& event)
    {
        const auto direction = std::ranges::find(directions_, event.key, &DirectionKey::key);
        const bool isDirection = direction != directions_.end();
        // Auto-repeat is no change, and other keys belong to whoever else is listening.
        if ((event.down && event.repeat) || (!isDirection && event.key != button1_ && event.key != button2_))
            return false;

        // One key gives the whole position: two arrows make no diagonal, and letting go of either centres the stick.
        if (isDirection)
            position_ = event.down ? InputPosition::stick(direction->x, direction->y) : AtRest;
        const InputPosition position = position_;
        // A key going up reports no buttons, even while one is still held.
        const std::uint32_t buttons = event.down ? heldButtons() : 0;
        // A button uses the direction up. W then Space reports (0, -1) with button 1; a second
        // Space, with W still held, reports the centre, because the repeat of W is ignored.
        if (buttons != 0)
            position_ = AtRest;

        // A copy, since the callback may call release, which clears callback_ while it is running.
        const CaptureCallback callback = callback_;
        callback(position, buttons);
        // A release goes on to the window as well: one that saw the key go down before the capture began would
        // otherwise think it held for ever.
        return event.down;
    }

    std::uint32_t heldButtons() const
    {
        // Bit 0 is the first button and bit 1 the second, so both together give 3.
        return (platform::isKeyDown(button1_) ? 1u : 0u) | (platform::isKeyDown(button2_) ? 2u : 0u);
    }

    // A view of one of the constant tables above, which outlive it.
    std::span<const DirectionKey> directions_;
    Key button1_;
    Key button2_;
    platform::HookId hook_ = platform::HookId::None;
    CaptureCallback callback_;
    InputPosition position_;
};

KeyboardHalf theLeftHalf(LeftDirections, Key::Space, Key::Digit2);
KeyboardHalf theRightHalf(RightDirections, Key::Enter, Key::KeypadMultiply);

KeyboardHalf& halfOf(int device)
{
    // Anything but KeyboardLeft gives the right half, so callers check isKeyboard first.
    return device == KeyboardLeft ? theLeftHalf : theRightHalf;
}

} // namespace

bool captureKeyboard(int half, CaptureCallback callback)
{
    return halfOf(half).capture(std::move(callback));
}

void releaseKeyboard(int half)
{
    halfOf(half).release();
}

} // namespace joyset
