/*
 * Claims a numbered folder by creating it, so that the making itself tests whether the number is
 * free, and then moves a game's files into it.
 */
#include "league/Records/GameFolder.h"

#include "platform/Files.h"

#include <fmt/format.h>

namespace league {

namespace files = platform::files;

std::optional<std::string> MakeGameFolder()
{
    constexpr int FolderCount = 128;
    for (int number = 0; number < FolderCount; ++number) {
        // With GAME0000 and GAME0001 taken, the third pass makes GAME0002 and returns it.
        if (std::string folder = fmt::format("GAME{:04}", number); files::makeFolder(folder))
            return folder;
    }
    return std::nullopt;
}

std::optional<std::string> MoveGameFilesAside(std::span<const std::string_view> names)
{
    std::optional<std::string> folder = MakeGameFolder();
    if (!folder)
        return std::nullopt;
    for (const std::string_view name : names) {
        if (files::exists(name))
            files::rename(name, fmt::format("{}\\{}", *folder, name));
    }
    return folder;
}

} // namespace league
