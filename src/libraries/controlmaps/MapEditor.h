#pragma once

/// "Configure Maps": the dialog in which a control map's commands are learnt from a joystick, cleared and saved.

#include "platform/controls/Controls.h"

#include <string_view>

namespace pilot {

/// Starts with the map of that description, and with that joystick. True when a map was saved.
bool editMaps(platform::Window owner, std::string_view description, int joystick);

/// The joysticks that are plugged in, by the numbers that the player knows. An item's data is the joystick's id.
void listJoysticks(platform::List list);
void listMaps(platform::List list);

} // namespace pilot
