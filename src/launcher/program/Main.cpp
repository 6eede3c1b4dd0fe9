/// Zizodevu: the launcher, on a real display.

#include "launcher/Launcher.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Leaves out the program's name, which ReadCommandLine would otherwise report as unknown.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const launcher::CommandLine line = launcher::ReadCommandLine(arguments);
    if (line.asksForHelp) {
        fmt::print("{}\n", launcher::Usage);
        return launcher::NormalEnd;
    }
    for (const std::string& unknown : line.unknown)
        fmt::print(stderr, "Pennantry does not know the argument \"{}\", and starts without it.\n", unknown);

    // The folder comes before the search for another copy, since copies are told apart by the
    // folder they play from.
    auto obstacle = platform::files::prepareProgramFolder();
    // A second copy must not flash a window of its own.
    if (!obstacle && launcher::ActivateRunningCopy())
        return launcher::NotStarted;
    // The first obstacle is kept, and the display is not started after one.
    if (!obstacle)
        obstacle = platform::startDisplay();
    if (obstacle) {
        fmt::print(stderr, "Pennantry cannot start: {}\n", *obstacle);
        platform::showStartFailure(fmt::format("Pennantry cannot start:\n{}", *obstacle));
        return launcher::NoDesktop;
    }

    // LauncherMain turns fatal errors and a lack of memory into an exit code, so the display is
    // stopped after those too.
    const int exitCode = launcher::LauncherMain(arguments);
    platform::stopDisplay();
    return exitCode;
}
