#pragma once

/// Periodic callbacks that belong to no window. They fire on the game's thread whenever it looks for a message or
/// waits, in modal loops too. (A window's own timers are `Window::setTimer`.)

#include "platform/Callback.h"

#include <cstdint>

namespace platform {

enum class TimerId : std::uint32_t { None };

/// Ticks that fall due while the game is busy are merged into one. A callback is never re-entered, and may stop its
/// own timer.
TimerId startTimer(int periodMs, Callback<void()> onTick);
/// No tick follows.
void stopTimer(TimerId timer);

} // namespace platform
