/*
 * Holds a colour as three bytes and converts it from and to one number.
 */
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        // The casts drop whatever lies above the lower 24 bits, so 0xff102030 gives 0x10, 0x20,
        // 0x30.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    constexpr std::uint32_t toHex() const { return static_cast<std::uint32_t>(red << 16 | green << 8 | blue); }

    bool operator==(const Color&) const = default;
};

constexpr Color Black = Color::hex(0x000000);
constexpr Color White = Color::hex(0xffffff);

/// The colours of an 8-bit picture.
using ColorTable = std::array<Color, 256>;

} // namespace platform
