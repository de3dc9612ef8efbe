#include "calendar/utc_instant.hpp"

namespace kesora::calendar {

namespace {

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days in one 400-year Gregorian cycle.
constexpr std::int64_t kDaysPerEra = 146'097;
// 1970-01-01 counted from 0000-03-01, the start of the shifted year used below.
constexpr std::int64_t kEpochFromMarchZero = 719'468;

}  // namespace

// Years are counted from 1 March so that the leap day ends the year; see
// H. Hinnant, "chrono-Compatible Low-Level Date Algorithms" (days_from_civil).
std::int64_t DaysSinceEpoch(const CivilDate& date) {
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDivide(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kEpochFromMarchZero;
}

std::int64_t DaysSinceEpochOfEnteredDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t yearsOver = FloorDivide(month - 1, 12);
    const CivilDate first{year + yearsOver, static_cast<int>(month - 1 - yearsOver * 12) + 1, 1};
    return DaysSinceEpoch(first) + (day - 1);
}

CivilDate DateOfDaysSinceEpoch(std::int64_t days) {
    const std::int64_t z = days + kEpochFromMarchZero;
    const std::int64_t era = FloorDivide(z, kDaysPerEra);
    const std::int64_t dayOfEra = z - era * kDaysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

CivilDateTime ClockReading(UtcInstant instant, std::int64_t offsetSeconds) {
    const std::int64_t local = instant.millisecondsSinceEpoch + offsetSeconds * kMillisecondsPerSecond;
    const std::int64_t days = FloorDivide(local, kMillisecondsPerDay);
    std::int64_t rest = local - days * kMillisecondsPerDay;
    CivilDateTime reading;
    reading.date = DateOfDaysSinceEpoch(days);
    reading.hour = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    reading.minute = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    reading.second = static_cast<int>(rest / 1000);
    reading.millisecond = static_cast<int>(rest % 1000);
    return reading;
}

UtcInstant InstantOfClockReading(const CivilDateTime& reading, std::int64_t offsetSeconds) {
    const std::int64_t local = DaysSinceEpoch(reading.date) * kMillisecondsPerDay +
                               ((reading.hour * 60LL + reading.minute) * 60 + reading.second) * 1000 +
                               reading.millisecond;
    return {local - offsetSeconds * kMillisecondsPerSecond};
}

}  // namespace kesora::calendar
