#pragma once
// A moment in UTC and the proleptic Gregorian day count it is built on.

#include <compare>
#include <cstdint>

namespace kesora::calendar {

// Milliseconds since 1970-01-01T00:00:00Z, every UTC day counted as 86,400 s
// (a leap second has no number of its own, as in POSIX time). Integral so
// that a birth time and a solar term compare exactly; a millisecond is far
// finer than the instants' accuracy.
struct UtcInstant {
    std::int64_t millisecondsSinceEpoch = 0;
    friend constexpr auto operator<=>(const UtcInstant&, const UtcInstant&) =
        default;  // NOLINT(modernize-use-nullptr): the check misreads a defaulted <=>
};

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// A wall-clock reading on a civil day, to the millisecond.
struct CivilDateTime {
    CivilDate date;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    int millisecond = 0;
    friend constexpr bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Days since 1970-01-01 of a Gregorian date and back. Defined for years within
// ±1,000,000,000, far beyond any date the program forms.
std::int64_t DaysSinceEpoch(const CivilDate& date);
CivilDate DateOfDaysSinceEpoch(std::int64_t days);
// The same for a date as typed into the boxes, taken arithmetically: months
// past 12 (or below 1) run into the neighbouring years, days past the
// month's end (or below 1) into the neighbouring months.
std::int64_t DaysSinceEpochOfEnteredDate(std::int64_t year, std::int64_t month, std::int64_t day);

// Reads a moment as a clock that runs offsetSeconds ahead of UTC shows it,
// and back.
CivilDateTime ClockReading(UtcInstant instant, std::int64_t offsetSeconds);
UtcInstant InstantOfClockReading(const CivilDateTime& reading, std::int64_t offsetSeconds);

}  // namespace kesora::calendar
