/*
 * Combines the noted pointer, the pending key and the modifiers held at that moment into one event
 * per poll. The pending key and character are cleared as they are read, even when a replayed cycle
 * then takes the event's place. The journal comes last, so what it records already has the Tab and
 * confirm-key changes in it.
 */
#include "toolkit/Vm/input/InputState.h"

#include "platform/windows/Keyboard.h"
#include "toolkit/Vm/drawing/VirtualScreen.h"

#include <algorithm>
#include <utility>

namespace toolkit {

PointerState thePointer;

Point vm_mousePosition()
{
    // In a client area of 800 by 600, a pointer at (410, 300) comes out 10 to the right of the
    // centre of ShellScreen.
    return thePointer.at - Rect::of(thePointer.client).center() + ShellScreen.center();
}

bool vm_mouseButton(platform::MouseButton button)
{
    return button == platform::MouseButton::Left ? thePointer.held.left : thePointer.held.right;
}

void vm_mouseReset()
{
    thePointer.at = {};
    thePointer.held = {};
}

InputEvent InputState::poll()
{
    const platform::Modifiers held = platform::heldModifiers();
    InputEvent event{.at = vm_mousePosition(),
                     .button0 = vm_mouseButton(platform::MouseButton::Left),
                     .button1 = vm_mouseButton(platform::MouseButton::Right),
                     .scanCode = std::exchange(pendingKey, ScanCode::None),
                     .character = std::exchange(pendingCharacter, 0),
                     .alt = held.alt,
                     .ctrl = held.control};
    if (event.character == '\t' && held.shift)
        event.character = 0;
    if (std::ranges::count(confirmKeys, event.scanCode) > 0)
        event.button0 = true;
    if (journal) {
        journal->replay(event);
        journal->record(event);
    }
    return event;
}

} // namespace toolkit
