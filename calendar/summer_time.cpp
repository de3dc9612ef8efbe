#include "calendar/summer_time.hpp"

namespace kesora::calendar {

ClockTime ClassifyClockTime(CivilDate date, int hour, int minute) {
    std::int64_t day = DaysSinceEpoch(date);
    if (hour >= 24) {
        ++day;
        hour -= 24;
    }
    const bool firstHour = hour == 0 && minute >= 0 && minute < 60;
    for (const SummerTimeSeason& season : kSummerTimeSeasons) {
        const std::int64_t start = DaysSinceEpoch(season.startSunday);
        const std::int64_t end = DaysSinceEpoch(season.endSunday);
        if (day < start || day > end) continue;
        if (day == start && firstHour) return ClockTime::Skipped;
        if (day == end) return firstHour ? ClockTime::Repeated : ClockTime::Standard;
        return ClockTime::Summer;
    }
    return ClockTime::Standard;
}

}  // namespace kesora::calendar
