#pragma once

/// Tab, the arrows, mnemonics, Enter, Escape and F1 among a window's controls.
/// The message loop offers every key to it; the dialogs, which know the controls, carry it out.

#include "platform/windows/Message.h"

namespace platform {

/// True when the key, which was meant for `target`, has been used up.
bool navigate(Window target, const KeyEvent& key);
void focusFirstControl(Window container);
/// The control that a label or a group box stands before; any other control itself.
Window controlNamedBy(Window control);

} // namespace platform
