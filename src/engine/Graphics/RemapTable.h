#pragma once

#include <array>
#include <cstdint>

namespace engine {

constexpr int PaletteSize = 256;

/// Gives, for each palette index, the one to draw in its place. A new table changes nothing.
struct RemapTable : std::array<std::uint8_t, PaletteSize> {
    constexpr RemapTable() : array()
    {
        for (int colour = 0; colour < PaletteSize; ++colour)
            (*this)[colour] = static_cast<std::uint8_t>(colour);
    }
};

} // namespace engine
