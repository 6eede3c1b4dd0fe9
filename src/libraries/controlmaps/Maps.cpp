/*
 * Finds the control map files in the program folder, reads and writes their head section, and
 * keeps in the preferences which map belongs to which device. Paths are built from the program
 * folder and a bare file name, and findMapByDescription() leads from the text that the player
 * picks back to the path.
 */
#include "libraries/controlmaps/Maps.h"

#include "libraries/Prefstore/Prefstore.h"
#include "libraries/controllers/Devices.h"
#include "platform/Files.h"
#include "platform/Ini.h"

#include <cctype>

namespace pilot {

namespace files = platform::files;

namespace {

constexpr std::string_view DefaultMap = "STANDARD.JOY";
constexpr std::string_view HeadSection = "Joystick";

// Devices count from 0 and the keys from 1, so device 0 has the key "Joystick1".
std::string mapKeyOf(int device)
{
    return "Joystick" + std::to_string(device + 1);
}

// Loads the map, changes one entry and saves it, so the two writers below leave each other's entry
// in place.
bool writeHead(std::string_view path, std::string_view key, std::string_view value)
{
    platform::Ini map = platform::Ini::of(path);
    map.set(HeadSection, key, value);
    return map.save(path);
}

} // namespace

std::string mapPathOfDevice(int device)
{
    if (device == joyset::RemoteDevice)
        return {};
    return files::programFolder() + prefstore::readText("Control", mapKeyOf(device), DefaultMap);
}

bool storeMapOfJoystick(int joystick, std::string_view path)
{
    // Stores the bare file name, because mapPathOfDevice() puts the program folder before it.
    prefstore::writeText("Control", mapKeyOf(joystick), files::lastPart(path));
    return prefstore::commit();
}

std::vector<std::string> enumMaps()
{
    std::vector<std::string> paths;
    for (const platform::FileEntry& entry : files::list(files::programFolder() + "*.JOY"))
        paths.push_back(files::programFolder() + entry.name);
    return paths;
}

std::string mapDescription(std::string_view path)
{
    return platform::Ini::of(path).text(HeadSection, "Selection", "<unknown>");
}

std::optional<std::string> findMapByDescription(std::string_view description)
{
    // If two maps share a description, the first in the order of enumMaps() is taken.
    for (const std::string& path : enumMaps()) {
        if (mapDescription(path) == description)
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> mapFileNameFromDescription(std::string_view description)
{
    constexpr std::size_t MaxLength = 8;
    std::string name;
    for (const char character : description) {
        // "Joe's Pad #2" becomes JoesPad2.JOY. The cast is needed because isalnum is undefined for
        // negative character values.
        if (name.size() < MaxLength && std::isalnum(static_cast<unsigned char>(character)))
            name += character;
    }
    return name.empty() ? std::nullopt : std::optional(name + ".JOY");
}

unsigned mapAxes(std::string_view path)
{
    return static_cast<unsigned>(platform::Ini::of(path).integer(HeadSection, "AxesMask", joyset::StickAxes));
}

bool writeMapAxes(std::string_view path, unsigned axes)
{
    return writeHead(path, "AxesMask", std::to_string(axes));
}

bool writeMapDescription(std::string_view path, std::string_view description)
{
    return writeHead(path, "Selection", description);
}

} // namespace pilot
