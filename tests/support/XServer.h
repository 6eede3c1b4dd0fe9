#pragma once

/// A real X server for a test that needs a window, started by xvfb-run.

#include <string>
#include <string_view>

namespace support {

/// The words that run a command under an X server of its own with a screen such as "1024x768x24". Tests run side by
/// side, and xvfb-run's search for a free display is not atomic: two started together can both pick the first free
/// number, and one of them then talks to the other's server and loses it when that test ends. The search starts from
/// the number of the shell that runs it, which no other running test shares.
inline std::string xvfbRun(std::string_view screen)
{
    return "xvfb-run -a -n $(($$ % 30000 + 100)) -s '-screen 0 " + std::string(screen) + "'";
}

} // namespace support
