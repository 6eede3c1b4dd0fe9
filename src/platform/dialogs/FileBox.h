#pragma once

/// The boxes in which the player picks a file of the game's home folder.

#include "platform/windows/Window.h"

#include <optional>
#include <string>

namespace platform {

struct FileBoxSpec {
    std::string title;
    /// Where it starts, as a name of the game's; empty for the home folder.
    std::string folder{};
    /// "VCR tapes"
    std::string filterName{};
    /// "*.tap"
    std::string pattern = "*";
    /// Added to a name that is typed without one: "tap".
    std::string defaultExtension{};
};

/// The name of a file that exists, with its folder, or nothing when the player cancels.
std::optional<std::string> openFileBox(Window owner, const FileBoxSpec& spec);
/// The name to write to. The player has been asked before a file is replaced.
std::optional<std::string> saveFileBox(Window owner, const FileBoxSpec& spec);

} // namespace platform
