#pragma once

/// Learning a binding by watching a joystick.

#include "libraries/controllers/Bindings.h"
#include "platform/windows/Window.h"

namespace joyset {

/// True when the command has a new input, on no other axes than these.
bool learnBinding(BindingList& bindings, platform::Window owner, CommandId command, int joystick, unsigned axes);

} // namespace joyset
