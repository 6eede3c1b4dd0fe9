#pragma once

/// Lets a league run by itself for the days that the glue record counts, by typing into the menu bar what a player
/// would. F8 stops it.

#include "toolkit/Vm/input/InputEvent.h"

namespace toolkit {

/// Does nothing when no days are asked for.
void AutoAdvanceInstall();
void AutoAdvanceRemove();

/// True when it has typed a key.
bool AutoAdvanceHandler(const InputEvent& event);

} // namespace toolkit
