#pragma once

/// What the play-by-play says of a play between computer sides that would not end. simgames looks for it.

#include <string_view>

namespace ballpark {

constexpr std::string_view CutOffNotice = "The umpires call time.\r\n";

} // namespace ballpark
