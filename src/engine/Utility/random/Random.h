#pragma once

/// The game's shift-register generator. Its sequence is part of the rules, since the same seed must give the same
/// game: every draw steps the state exactly once, even where the result could not depend on it.

#include <cstdint>

namespace engine {

class Transfer;

class Random {
public:
    /// An unseeded generator stays at 0 for ever.
    constexpr Random() = default;
    explicit Random(std::uint32_t value) { seed(value); }

    /// Returns the seed that was used, since 0 cannot be one.
    std::uint32_t seed(std::uint32_t value) { return state_ = value != 0 ? value : SeedForZero; }
    std::uint32_t state() const { return state_; }

    std::uint32_t next()
    {
        const bool carry = (state_ & 1) != 0;
        state_ = (state_ >> 1) ^ (carry ? Taps : 0);
        return state_;
    }

    /// 0 or 1.
    int bit() { return static_cast<int>(next() & 1); }

    /// 0..limit - 1, or 0 when the limit is below 2.
    int below(int limit)
    {
        const std::uint32_t value = next();
        return limit < 2 ? 0 : static_cast<int>(value % static_cast<std::uint32_t>(limit));
    }

    /// low..high, or low when the range is empty.
    int range(int low, int high) { return low + below(high - low + 1); }

    /// Always true from 100 up, never from 0 down.
    bool chance(int percent) { return static_cast<int>(next() & ChanceMask) < percent * ChancePerPercent; }

    /// The base plus that many rolls of 1..sides, drawn from theRandom whichever generator is asked.
    static int dice(int count, int sides, int base);

    /// A switch that the debug options keep here; drawing does not look at it.
    void setLog(bool on) { log_ = on; }
    bool logOn() const { return log_; }

    /// Saves or loads the state: 4 bytes.
    void transfer(Transfer& io);

private:
    static constexpr std::uint32_t Taps = 0xA3000000;
    static constexpr std::uint32_t SeedForZero = 69;
    static constexpr std::uint32_t ChanceMask = 0xFFF;
    static constexpr int ChancePerPercent = 41;

    std::uint32_t state_ = 0;
    bool log_ = false;
};

/// The module's default generator.
extern Random theRandom;

} // namespace engine
