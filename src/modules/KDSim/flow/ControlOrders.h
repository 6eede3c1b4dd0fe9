#pragma once

/// What each command of a control menu does.

namespace ballpark {

void obeyCommand(int command);

} // namespace ballpark
