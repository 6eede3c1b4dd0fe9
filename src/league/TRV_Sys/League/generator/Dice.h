#pragma once

/// The shells' dice, all thrown with AdditiveRandom.

#include <cstdint>

namespace engine {
class Transfer;
}

namespace league {

/// low..high.
int RandomRange(int low, int high);
/// 1..100.
int RandomPercent();
/// True so many times out of so many.
bool RandomChance(int times, int outOf);
int RandomDice(int base, int count, int sides);

struct Dice {
    std::int8_t base = 0;
    std::int8_t count = 0;
    std::int8_t sides = 0;

    int roll() const { return RandomDice(base, count, sides); }
    void transfer(engine::Transfer& io);
};

struct Fraction {
    std::int8_t numerator = 0;
    std::int8_t denominator = 0;

    bool happens() const { return RandomChance(numerator, denominator); }
    int of(int whole) const { return whole * numerator / denominator; }
    void transfer(engine::Transfer& io);
};

} // namespace league
