#pragma once

/// What the handlers of a shell are told in one input cycle.

#include "platform/Geometry.h"

#include <cstdint>

namespace toolkit {

using platform::Point;
using platform::Rect;

/// A key's place on the keyboard. Only those that the shells look for are named.
// clang-format off
enum class ScanCode : std::uint8_t {
    None = 0, Escape = 1, Tab = 15, P = 25, Enter = 28, A = 30, F = 33, H = 35, J = 36, K = 37, N = 49, M = 50,
    F1 = 59, F6 = 64, F8 = 66, F9 = 67, Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
    PageDown = 81, Delete = 83,
};
// clang-format on

struct InputEvent {
    Point at;             ///< On the shell's screen.
    bool button0 = false; ///< The left button is held, or a confirm key was pressed.
    bool button1 = false;
    ScanCode scanCode = ScanCode::None; ///< A key reaches one cycle only.
    std::uint8_t character = 0;         ///< Shift+Tab has none.
    bool alt = false;
    bool ctrl = false;

    bool operator==(const InputEvent&) const = default;
};

} // namespace toolkit
