#pragma once

/// The shell's window and keyboard hook only note what the mouse and the keys do. An input cycle polls it from here.

#include "platform/windows/Mouse.h"
#include "toolkit/Vm/input/InputJournal.h"

#include <optional>
#include <vector>

namespace toolkit {

struct PointerState {
    Point at; ///< In the window.
    platform::MouseButtons held;
    platform::Size client;
};

extern PointerState thePointer;

/// On the shell's screen, which lies in the middle of the window.
Point vm_mousePosition();
bool vm_mouseButton(platform::MouseButton button);
void vm_mouseReset();

struct InputState {
    /// Takes the pending key, and passes the result through the journal.
    InputEvent poll();

    ScanCode pendingKey = ScanCode::None;
    std::uint8_t pendingCharacter = 0;
    /// The keys that count as the left button.
    std::vector<ScanCode> confirmKeys;
    std::optional<InputJournal> journal;
};

} // namespace toolkit
