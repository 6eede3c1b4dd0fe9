#include "platform/Clock.h"

namespace platform {
namespace {

// TODO: follow the real clock when the SDL backend runs
std::uint32_t virtualTime = 0;

} // namespace

std::uint32_t Clock::now()
{
    return virtualTime;
}

void Clock::sleep(std::uint32_t milliseconds)
{
    virtualTime += milliseconds;
}

} // namespace platform
