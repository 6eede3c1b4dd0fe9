/*
 * Finds a picture by trying a fixed row of folders, decodes it and caches the result by name. A
 * missing file leads to one message and a posted request to leave, while the caller still gets an
 * empty picture to work with.
 */
#include "modules/quickplay/pictures/ResLibr.h"

#include "modules/quickplay/Commands.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"
#include "toolkit/Vm/Paths.h"

#include <fmt/format.h>

#include <utility>

namespace clubhouse {
namespace {

// Tried in this order; the first file found wins.
constexpr std::string_view SearchPath[] = {"", picture::Folder, "stadia", "\\kd97\\Clubhouse"};

std::optional<platform::Bytes> findFile(std::string_view name)
{
    for (const std::string_view folder : SearchPath)
        if (auto file = platform::files::read(toolkit::MakePath(folder, name)))
            return file;
    return std::nullopt;
}

} // namespace

const Dib& ResLibr::picture(std::string_view name)
{
    // The slot is made before the file is sought, so a failed name stays cached as an empty
    // picture and is not sought again until it is released.
    const auto [slot, isNew] = cache_.try_emplace(std::string(name));
    if (isNew && !name.empty()) {
        if (const auto file = findFile(name))
            slot->second = Dib::fromBmpFile(*file);
        else
            reportMissing(name);
    }
    return slot->second;
}

/// Once is enough: when the folder is gone, a screen would ask for some twenty pictures.
void ResLibr::reportMissing(std::string_view name)
{
    // Set before the box opens, so that a picture asked for meanwhile brings no second one.
    if (std::exchange(isLeaving_, true))
        return;
    platform::messageBox(mainWindow_, fmt::format("File not Found: {}", name), ProductName, platform::BoxIcon::Error);
    post(mainWindow_, Command::Leave);
}

} // namespace clubhouse
