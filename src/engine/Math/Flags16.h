// The 16-bit word of flags that most game objects carry. Name the bits with a plain enum or with constants.
#pragma once

#include <cstdint>

namespace engine {

class Flags16 {
public:
    constexpr Flags16() = default;
    constexpr explicit Flags16(unsigned bits) : word_(static_cast<std::uint16_t>(bits)) {}

    constexpr std::uint16_t value() const { return word_; }

    /// True when every one of the bits is set.
    constexpr bool test(unsigned bits) const { return (word_ & bits) == bits; }
    constexpr bool anySet(unsigned bits) const { return (word_ & bits) != 0; }
    constexpr bool noneSet(unsigned bits) const { return !anySet(bits); }

    /// Each of these returns the new word.
    constexpr std::uint16_t set(unsigned bits) { return store(word_ | bits); }
    constexpr std::uint16_t clear(unsigned bits) { return store(word_ & ~bits); }
    constexpr std::uint16_t toggle(unsigned bits) { return store(word_ ^ bits); }
    constexpr std::uint16_t setTo(unsigned bits, bool on) { return on ? set(bits) : clear(bits); }
    constexpr void zero() { word_ = 0; }

    /// The buttons of a word that holds a controller's state.
    constexpr std::uint16_t buttonBits() const { return word_ & ButtonMask; }

    bool operator==(const Flags16&) const = default;

private:
    static constexpr std::uint16_t ButtonMask = 0x1F0;

    constexpr std::uint16_t store(unsigned bits) { return word_ = static_cast<std::uint16_t>(bits); }

    std::uint16_t word_ = 0;
};

} // namespace engine
