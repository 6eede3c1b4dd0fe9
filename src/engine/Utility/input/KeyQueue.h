#pragma once

/// The keyboard as the game's window reports it: which keys are down, and what has been typed.

#include <cstdint>

namespace engine {

/// The places on the keyboard that the engine itself looks at.
namespace scan {
constexpr std::uint8_t Escape = 0x01;
constexpr std::uint8_t Enter = 0x1C;
constexpr std::uint8_t Control = 0x1D;
constexpr std::uint8_t LeftShift = 0x2A;
constexpr std::uint8_t RightShift = 0x36;
constexpr std::uint8_t Alt = 0x38;
constexpr std::uint8_t Space = 0x39;
constexpr std::uint8_t KeypadPlus = 0x4E;
} // namespace scan

/// Both are 0 for no key.
struct TypedKey {
    std::uint8_t scanCode = 0;
    std::uint8_t character = 0;

    bool operator==(const TypedKey&) const = default;
};

class KeyQueue {
public:
    /// Clears everything and starts keeping typed keys. Until then, and after disable, they are dropped.
    static void init();
    static void disable();
    static void clear();

    static void keyDown(std::uint8_t scanCode);
    static void keyUp(std::uint8_t scanCode);
    static bool keyState(std::uint8_t scanCode);

    /// A full queue drops its oldest key.
    static void push(std::uint8_t scanCode, std::uint8_t character);
    static TypedKey pop();
    static bool hasEvents();
};

} // namespace engine
