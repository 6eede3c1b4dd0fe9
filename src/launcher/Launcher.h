#pragma once

/// The whole program, from its splash to its end. It runs on whichever backend the platform layer has.

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

enum ExitCode : int {
    NormalEnd = 0,
    FatalEnd = 1,
    /// Another copy runs, or the player quit at a start-up warning.
    NotStarted = -1,
    NoDesktop = -2,
};

/// The arguments are those after the program's name. "-q" asks for the league shell.
ExitCode LauncherMain(const std::vector<std::string>& arguments = {});

/// What "--help" and "-h" print, after which the program ends.
constexpr std::string_view Usage = "Usage: play [-q]   -q starts in the league shell, -h or --help prints this";

/// What the command line asks of the program before anything starts.
struct CommandLine {
    bool asksForHelp = false;
    /// The arguments that mean nothing to the program, which starts without them.
    std::vector<std::string> unknown;
};
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

/// True when another copy plays from the same folder; that one comes to the front.
bool ActivateRunningCopy();

} // namespace launcher
