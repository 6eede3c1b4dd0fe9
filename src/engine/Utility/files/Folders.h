#pragma once

/// Where the program and its installed data lie.

#include <string>

namespace engine {

/// An empty path stays empty.
std::string EnsureTrailingBackslash(std::string path);

/// Makes the program folder the current one.
void SetProgramFolder();

/// The folder from which the game was installed, as "HALVOR.INF" names it, or else the program folder. It ends in a
/// backslash.
std::string ReadSourceFolder();

} // namespace engine
