/*
 * Hands the tick count, and a timer's start before its length, to Transfer.
 */
#include "engine/Utility/time/TickTimer.h"

#include "engine/Utility/memory/MemBuf.h"

namespace engine {

void TickCounter::transfer(Transfer& io)
{
    io(count_);
}

void TickTimer::transfer(Transfer& io)
{
    io(start_, duration_);
}

} // namespace engine
