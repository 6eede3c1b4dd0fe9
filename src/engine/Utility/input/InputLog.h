#pragma once

/// input.log: every poll's input, written down so that a run of the game can be repeated exactly.

#include "engine/Math/Vec.h"
#include "engine/Utility/input/InputWord.h"
#include "engine/Utility/input/KeyQueue.h"

#include <array>

namespace engine {

/// What one poll of the devices found.
struct InputSnapshot {
    std::array<std::uint16_t, input::SlotCount> states{};
    std::array<std::uint16_t, input::SlotCount> repeats{};
    TypedKey lastKey;
    Vec2 mousePosition;
    std::uint32_t mouseButtons = 0;
};

/// The log is emptied, or opened for playback, only at the module's first poll. So a recording that is switched on
/// later adds to the file, and a playback that is switched on later does nothing.
class InputLog {
public:
    static void setRecording(bool on);
    static void setPlayback(bool on);
    static bool recording();
    static bool playback();

    /// Once a poll. Records the live input, or replaces it by the next that was recorded and returns true.
    /// Escape or the end of the file ends a playback for good.
    static bool pass(InputSnapshot& snapshot);
};

} // namespace engine
