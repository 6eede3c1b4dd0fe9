/*
 * Turns the backend's millisecond count into the time, and adds it in whole seconds to a start
 * date for the calendar. That start is the backend's until setDate replaces it, and again after
 * forgetDate. A sleep is split at timer ticks, so that timers fire during it.
 */
#include "platform/Clock.h"

#include "platform/Housekeeping.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

namespace chrono = std::chrono;

std::optional<std::int64_t> chosenStartDate;

std::int64_t secondsRun()
{
    return backend().now() / 1000;
}

} // namespace

std::uint32_t Clock::now()
{
    return static_cast<std::uint32_t>(backend().now());
}

void Clock::sleep(std::uint32_t milliseconds)
{
    const Instant end = backend().now() + milliseconds;
    fireTimers();
    do {
        // Ends at the next timer's tick if that comes first; even a sleep of 0 waits here once.
        backend().wait(std::min(end, nextTimerTick()));
        fireTimers();
    } while (backend().now() < end);
}

std::int64_t Clock::secondsSince1970()
{
    return (chosenStartDate ? *chosenStartDate : backend().startDate()) + secondsRun();
}

DateTime Clock::date()
{
    const chrono::sys_seconds moment{chrono::seconds(secondsSince1970())};
    // Rounds down even before 1970: second -1 is 23:59:59 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

void Clock::setDate(const DateTime& date)
{
    const chrono::sys_days midnight = chrono::year(date.year) / date.month / date.day;
    const auto time = chrono::hours(date.hour) + chrono::minutes(date.minute) + chrono::seconds(date.second);
    // Set after a run of 10 seconds, the start lies 10 seconds before the given date.
    chosenStartDate = (midnight + time).time_since_epoch().count() - secondsRun();
}

void forgetDate()
{
    chosenStartDate.reset();
}

} // namespace platform
