#pragma once

/// The store's message box, with a check box for not showing it again. The caller stores that choice.

#include "platform/windows/Window.h"

#include <string_view>

namespace prefstore {

enum class WarningResult { GoOn = 1, Quit = 3, DoNotShowAgain = 5 };

/// OK and Cancel, with a warning sign. Cancel is `Quit`, whether the box is ticked or not.
WarningResult warningBox(platform::Window owner, std::string_view text, std::string_view caption);

} // namespace prefstore
