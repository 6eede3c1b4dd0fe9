/// Zizodevu: the launcher, on a real display.

#include "launcher/Launcher.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    auto obstacle = platform::files::prepareProgramFolder();
    // A second copy must not flash a window of its own.
    if (!obstacle && launcher::ActivateRunningCopy())
        return launcher::NotStarted;
    if (!obstacle)
        obstacle = platform::startDisplay();
    if (obstacle) {
        fmt::print(stderr, "Pennantry cannot start: {}\n", *obstacle);
        return launcher::NoDesktop;
    }

    const int exitCode = launcher::LauncherMain({argv + 1, argv + argc});
    platform::stopDisplay();
    return exitCode;
}
