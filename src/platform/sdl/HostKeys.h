#pragma once

#include "platform/windows/Keyboard.h"

#include <SDL.h>

namespace platform::sdl {

/// A key of the host's keyboard, or one of `Key::None`. Of characters it knows only the control characters: the host
/// tells what else was typed in an event of its own.
KeyEvent translateKey(const SDL_KeyboardEvent& event);

} // namespace platform::sdl
