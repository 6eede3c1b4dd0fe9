#pragma once

/// The one clock. Every wait goes through it, so that without a display a wait only moves virtual time on.

#include <cstdint>

namespace platform {

class Clock {
public:
    /// Milliseconds since the program started. Compare differences: the count wraps after 49 days.
    static std::uint32_t now();
    /// Lets that many milliseconds pass.
    static void sleep(std::uint32_t milliseconds);
};

} // namespace platform
