#pragma once

/// The bits in which a device's state is told, and the masks that say which devices a side listens to.

#include <cstdint>

namespace engine::input {

constexpr std::uint16_t Directions = 0x000F;
constexpr std::uint16_t Button1 = 0x0010; ///< The mouse's left button.
constexpr std::uint16_t Button2 = 0x0020;
constexpr std::uint16_t Button1Before = 0x0040; ///< It was down at the previous poll.
constexpr std::uint16_t Button2Before = 0x0080;
constexpr std::uint16_t DoublePress = 0x0100; ///< Of button 1.

constexpr std::uint16_t ButtonsDown = Button1 | Button2;
constexpr std::uint16_t AllButtonBits = ButtonsDown | Button1Before | Button2Before | DoublePress;

/// What is left of a word at the next poll.
constexpr std::uint16_t asPrevious(std::uint16_t word)
{
    return static_cast<std::uint16_t>((word & ButtonsDown) << 2);
}

/// Only a played-back log feeds the two slots before the keyboard's.
constexpr int SlotCount = 3;
constexpr int KeyboardSlot = 2;

/// Bit n of a device mask selects slot n.
constexpr std::uint16_t KeyboardDevice = 1 << KeyboardSlot;
constexpr std::uint16_t MouseDevice = 0x8000;
constexpr std::uint16_t AllDevices = MouseDevice | ((1 << SlotCount) - 1);

} // namespace engine::input
