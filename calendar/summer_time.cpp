#include "calendar/summer_time.hpp"

namespace kesora {

namespace {

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

constexpr CivilDate NextDay(CivilDate date) {
    if (date.month < 1 || date.month > 12) return date;
    if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

}  // namespace

ClockTime ClassifyClockTime(CivilDate date, int hour, int minute) {
    if (hour >= 24) {
        date = NextDay(date);
        hour -= 24;
    }
    const bool firstHour = hour == 0 && minute >= 0 && minute < 60;
    for (const SummerTimeSeason& season : kSummerTimeSeasons) {
        if (date < season.startSunday || date > season.endSunday) continue;
        if (date == season.startSunday && firstHour) return ClockTime::Skipped;
        if (date == season.endSunday) return firstHour ? ClockTime::Repeated : ClockTime::Standard;
        return ClockTime::Summer;
    }
    return ClockTime::Standard;
}

}  // namespace kesora
