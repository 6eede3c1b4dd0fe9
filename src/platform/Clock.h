#pragma once

/// The one clock. Every wait goes through it, so that without a display a wait only moves virtual time on.

#include <cstdint>

namespace platform {

struct DateTime {
    int year = 1970;
    int month = 1; ///< 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 0 is Sunday. `Clock::setDate` works it out by itself.

    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    /// Milliseconds since the program started. Compare differences: the count wraps after 49 days.
    static std::uint32_t now();
    /// Lets that many milliseconds pass. Callback timers fire and the screen is shown meanwhile; messages wait.
    static void sleep(std::uint32_t milliseconds);

    /// The local date and time. Without a display it starts at noon on 4 April 1998 and follows the virtual clock.
    static DateTime date();
    /// The same moment, counted from the local start of 1970.
    static std::int64_t secondsSince1970();
    /// The date runs on from this one.
    static void setDate(const DateTime& date);
};

} // namespace platform
