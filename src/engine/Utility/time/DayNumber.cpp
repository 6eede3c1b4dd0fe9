/*
 * Converts between a running count of days and a calendar date, and derives year differences and
 * texts from the date. Day 0 is 1 January of year 0, and the Gregorian leap rule holds for all
 * years. split and compose both rest on daysBeforeYear and monthLength, so a change to either
 * affects both directions.
 */
#include "engine/Utility/time/DayNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <tuple>

namespace engine {
namespace {

constexpr int Months = 12;
constexpr int February = 2;

/// The calendar repeats itself every 400 years.
constexpr int CycleYears = 400;
constexpr std::uint32_t CycleDays = 146097;

int monthLength(int year, int month)
{
    constexpr std::array<int, Months> Lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = Lengths[static_cast<std::size_t>(month - 1)];
    return month == February ? LeapAdjusted(year, length) : length;
}

// Year 0 is a leap year and counts among the multiples. For year 5 that gives 1825 + 2 - 1 + 1 =
// 1827 days, with years 0 and 4 as the leap years.
std::int64_t daysBeforeYear(std::int64_t year)
{
    const auto multiplesBefore = [year](int of) { return (year + of - 1) / of; };
    return year * 365 + multiplesBefore(4) - multiplesBefore(100) + multiplesBefore(400);
}

} // namespace

Date DayNumber::split() const
{
    const auto dayOfCycle = static_cast<int>(days_ % CycleDays);
    // Dividing by the longest year can give a year that is too early but not one too late, so the
    // loop only has to step forward.
    int year = dayOfCycle / 366;
    while (daysBeforeYear(year + 1) <= dayOfCycle)
        ++year;

    int rest = dayOfCycle - static_cast<int>(daysBeforeYear(year));
    int month = 1;
    for (; rest >= monthLength(year, month); ++month)
        rest -= monthLength(year, month);
    return {static_cast<int>(days_ / CycleDays) * CycleYears + year, month, rest + 1};
}

void DayNumber::compose(int year, int month, int day)
{
    // The day is not checked against the month, so a surplus runs on: 31 April becomes 1 May.
    std::int64_t days = daysBeforeYear(std::max(year, 0)) + day - 1;
    // The bound keeps monthLength within its twelve entries. A month above 13 counts as 13, which
    // is January of the next year.
    for (int earlier = 1; earlier < std::min(month, Months + 1); ++earlier)
        days += monthLength(year, earlier);
    days_ = static_cast<std::uint32_t>(days);
}

int LeapAdjusted(int year, int number)
{
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? number + 1 : number;
}

int YearsBetween(DayNumber from, DayNumber to)
{
    const Date earlier = std::min(from, to).split();
    const Date later = std::max(from, to).split();
    // The month is compared before the day. From 20 May 2000 to 19 May 2010 the anniversary is
    // still to come, so the result is 10 - 1 = 9.
    const bool anniversaryToCome = std::tie(later.month, later.day) < std::tie(earlier.month, earlier.day);
    return later.year - earlier.year - (anniversaryToCome ? 1 : 0);
}

std::string_view MonthName(int month)
{
    static constexpr std::array<std::string_view, 12> Names = {"January",   "February", "March",    "April",
                                                               "May",       "June",     "July",     "August",
                                                               "September", "October",  "November", "December"};
    // A month outside 1 to 12 makes at() throw; 0 wraps round to a huge index.
    return Names.at(static_cast<std::size_t>(month - 1));
}

std::string DateText(DayNumber day, DateStyle style)
{
    static constexpr std::string_view Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
    const Date date = day.split();
    const std::string text = fmt::format("{} {}, {}", MonthName(date.month), date.day, date.year);
    return style == DateStyle::Long ? fmt::format("{}, {}", Weekdays[day.weekday()], text) : text;
}

} // namespace engine
