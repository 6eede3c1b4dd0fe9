#pragma once

/// The command line of the process, which the modules read for switches of their own.

#include <string>
#include <vector>

namespace platform {

/// Without the program's name. None until they are set, as the launcher does first of all.
const std::vector<std::string>& processArguments();
void setProcessArguments(std::vector<std::string> arguments);

} // namespace platform
