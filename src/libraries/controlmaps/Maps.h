#pragma once

/// Control maps: the ".JOY" files of the program folder, which the player knows by their descriptions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pilot {

/// Empty for the remote device.
std::string mapPathOfDevice(int device);
bool storeMapOfJoystick(int joystick, std::string_view path);

/// The paths of all maps.
std::vector<std::string> enumMaps();
std::string mapDescription(std::string_view path);
std::optional<std::string> findMapByDescription(std::string_view description);
/// Its first eight letters and digits; none when it has none.
std::optional<std::string> mapFileNameFromDescription(std::string_view description);

unsigned mapAxes(std::string_view path);
/// These create the file if need be.
bool writeMapAxes(std::string_view path, unsigned axes);
bool writeMapDescription(std::string_view path, std::string_view description);

} // namespace pilot
