#pragma once

/// The box that reports something to one side's manager, or asks him. For the computer it closes by itself. The
/// managers open it from here; flow/dialogs/UpdateMessage.cpp defines it, with the other dialogs.

#include "modules/KDSim/Baseball.h"

#include <optional>
#include <string_view>

namespace engine {
class PlayerInput;
}

namespace ballpark {

struct GameUpdateMessage {
    enum Button : unsigned { Ok = 1, Cancel = 2, Accept = 4, Lineup = 8 };

    static constexpr int UsualTimeOutMs = 5000;

    /// Shows up to three of the buttons, and gives the one chosen. A time-out chooses the first of Ok, Accept, Lineup
    /// and Cancel that is there.
    static Button show(std::optional<Side> side, const PlayerInput& input, unsigned buttons, std::string_view text,
                       int timeOutMs = UsualTimeOutMs);
};

} // namespace ballpark
