/*
 * Rolls dice on the shared generator and passes a generator's state through a Transfer.
 */
#include "engine/Utility/random/Random.h"

#include "engine/Utility/memory/MemBuf.h"

namespace engine {

constinit Random theRandom;

int Random::dice(int count, int sides, int base)
{
    int total = base;
    // A count of 0 or less draws nothing and gives the base.
    for (int roll = 0; roll < count; ++roll)
        total += theRandom.range(1, sides);
    return total;
}

void Random::transfer(Transfer& io)
{
    io(state_);
}

} // namespace engine
