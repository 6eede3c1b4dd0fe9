/*
 * Measures periods on the platform clock as the unsigned distance from a start time.
 */
#include "engine/Utility/time/MsTimer.h"

#include "platform/Clock.h"

#include <algorithm>

namespace engine {

void MsTimer::start(std::uint32_t milliseconds)
{
    start_ = platform::Clock::now();
    duration_ = milliseconds;
}

void MsTimer::restart(std::uint32_t milliseconds)
{
    // An overdue period counts only its full length, so the overrun is taken from the next one.
    start_ += std::min(elapsed(), duration_);
    duration_ = milliseconds;
}

std::uint32_t MsTimer::elapsed() const
{
    return platform::Clock::now() - start_;
}

} // namespace engine
