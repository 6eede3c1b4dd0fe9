#pragma once

/// GAME0000 to GAME0127: the folders of the program folder in which the files of a game are put aside, whether the
/// player keeps the game for later or it can no longer be played on.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace league {

/// The first of them that could be made, or none when all are taken or the disk refuses.
std::optional<std::string> MakeGameFolder();

/// Moves those of the files that are there into a new folder, each by its name, so that a damaged one goes as it is,
/// whatever it has become. The folder, or none when none could be made; a file that cannot be moved stays.
std::optional<std::string> MoveGameFilesAside(std::span<const std::string_view> names);

} // namespace league
