#pragma once

/// The calendar of the league files and the game records.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Months and days count from 1.
struct Date {
    int year = 0;
    int month = 1;
    int day = 1;

    auto operator<=>(const Date&) const = default;
};

/// A day, counted from 1 January of year 0 in the Gregorian calendar.
class DayNumber {
public:
    constexpr DayNumber() = default;
    constexpr explicit DayNumber(std::uint32_t days) : days_(days) {}
    DayNumber(int year, int month, int day) { compose(year, month, day); }

    constexpr std::uint32_t value() const { return days_; }
    constexpr void set(std::uint32_t days) { days_ = days; }

    int year() const { return split().year; }
    Date split() const;

    /// A day past the end of its month runs on into the next.
    void compose(int year, int month, int day);

    constexpr DayNumber nextDay() const { return DayNumber(days_ + 1); }
    constexpr DayNumber daysEarlier(int count) const { return DayNumber(days_ - static_cast<std::uint32_t>(count)); }
    /// 0 is Sunday.
    constexpr int weekday() const { return static_cast<int>((days_ - 1) % 7); }

    auto operator<=>(const DayNumber&) const = default;

private:
    std::uint32_t days_ = 0;
};

/// One more than the number in a leap year: LeapAdjusted(year, 365) is the year's length.
int LeapAdjusted(int year, int number);

/// Whole years between two days, as an age is counted; either may be the earlier.
int YearsBetween(DayNumber from, DayNumber to);

/// "January" for 1.
std::string_view MonthName(int month);

enum class DateStyle { Short, Long };

/// "April 3, 1998", or "Friday, April 3, 1998".
std::string DateText(DayNumber day, DateStyle style);

} // namespace engine
