#pragma once

/// What the layer's units do for each other when time passes, a library is unloaded, a headless run starts anew or the
/// palette changes.

#include "platform/Backend.h"

#include <functional>

namespace platform {

/// The one object of a kind. It is never destroyed, because other libraries' statics call the layer as the process
/// ends.
template <class State>
State& everlasting()
{
    static State& state = *new State;
    return state;
}

/// Runs the callback timers that are due.
void fireTimers();
Instant nextTimerTick();

/// Picks callbacks by their `origin`.
using OriginTest = std::function<bool(const void*)>;

void dropTimers(const OriginTest& isLeaving);
void dropHooks(const OriginTest& isLeaving);
void dropWindows(const OriginTest& isLeaving);

void forgetDate();
void forgetMessages();

/// Marks out of date the windows whose pixels are kept as indices into the palette.
void damagePaletteFollowers();

} // namespace platform
