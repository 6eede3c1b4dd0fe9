#pragma once

/// Keys, their state, and hooks that see them first.

#include "platform/Callback.h"

#include <cstdint>

namespace platform {

/// The game's files store these numbers. A letter or a digit is its capital character. The keypad's digits are keys of
/// their own, whatever Num Lock says; its Enter is Enter.
// clang-format off
enum class Key : std::uint8_t {
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control, Alt, Pause, CapsLock, Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down, Insert = 45, Delete,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0 = 96, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadMultiply, KeypadPlus, KeypadMinus = 109, KeypadPeriod, KeypadDivide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, NumLock = 144, ScrollLock,
    Semicolon = 186, Equals, Comma, Minus, Period, Slash, Grave,
    LeftBracket = 219, Backslash, RightBracket, Apostrophe,
};
// clang-format on

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

/// A key going down or up.
struct KeyEvent {
    Key key = Key::None;
    /// PC set 1: the key's place on the keyboard.
    std::uint8_t scanCode = 0;
    bool down = false;
    /// The key was down already.
    bool repeat = false;
    /// What the press types, in Latin-1, or 0. Escape, Enter, Tab and Backspace give their control characters.
    std::uint8_t character = 0;
    Modifiers modifiers{};
};

/// A key that the host keeps for its window: Alt, and whatever is struck while Alt is held. It is no answer to "press
/// any key"; unless somebody takes it, Alt+F4 closes the program as the close box does.
bool isSystemKey(const KeyEvent& key);

/// As of the last key taken from the queue, so a hook finds its own key down. `/` counts as keypad `*` too.
bool isKeyDown(Key key);
Modifiers heldModifiers();

/// Where the key lies on an American keyboard.
std::uint8_t scanCodeOf(Key key);

/// Queues a press and a release, as if the player had struck the key.
void strikeKey(Key key);

enum class HookId : std::uint32_t { None };

/// A hook sees each key as it leaves the queue, before accelerators and in modal loops too, and swallows it by
/// returning true. The newest hook is asked first. Many keyboards have no keypad, so a hook sees `/` as keypad `*`.
HookId addKeyboardHook(Callback<bool(const KeyEvent&)> hook);
void removeKeyboardHook(HookId hook);

} // namespace platform
