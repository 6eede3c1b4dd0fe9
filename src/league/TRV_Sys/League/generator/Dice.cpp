/*
 * Draws the random numbers of the generator, with RandomRange beneath both chances and dice.
 */
#include "league/TRV_Sys/League/generator/Dice.h"

#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/AdditiveRandom.h"

#include <cstdlib>

namespace league {

int RandomRange(int low, int high)
{
    // A range of one value, or an inverted one, gives low without using up a draw.
    return low < high ? engine::AdditiveRandom::range(low, high) : low;
}

int RandomPercent()
{
    // The absolute value is taken as an int, so even -32768 has one.
    return std::abs(static_cast<std::int16_t>(engine::AdditiveRandom::next())) % 100 + 1;
}

bool RandomChance(int times, int outOf)
{
    return RandomRange(0, outOf - 1) < times;
}

int RandomDice(int base, int count, int sides)
{
    for (int die = 0; die < count; ++die)
        base += RandomRange(1, sides);
    return base;
}

void Dice::transfer(engine::Transfer& io)
{
    io(base, count, sides);
}

void Fraction::transfer(engine::Transfer& io)
{
    io(numerator, denominator);
}

} // namespace league
