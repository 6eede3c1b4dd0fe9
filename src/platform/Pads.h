#pragma once

/// Game pads and joysticks, numbered from 0. A pad keeps its number while it is plugged in.

#include <cstdint>
#include <optional>

namespace platform {

constexpr int MaxPads = 16;

struct PadState {
    static constexpr int Low = 0;
    static constexpr int Center = 32768;
    static constexpr int High = 65535;
    static constexpr std::uint32_t South = 1;
    static constexpr std::uint32_t East = 2;

    /// The left stick with the D-pad folded in: `Low` is left or up. A pad has no other axes.
    int x = Center;
    int y = Center;
    /// Bit n - 1 is button n: south is button 1, east button 2.
    std::uint32_t buttons = 0;
};

/// Nothing when no pad has that number.
std::optional<PadState> readPad(int number);

} // namespace platform
