#pragma once
// Japan's summer time (夏時刻) of 1948 to 1951: clocks ran an hour ahead of
// standard time from Saturday 24:00 (Sunday 0:00 standard became 1:00) in May,
// in 1949 in April, to Saturday 25:00 of the second week of September (Sunday
// 1:00 summer time became 0:00 standard). Dates from the summer-time law of
// 1948 (昭和23年法律第29号) as the time-zone database records them (Asia/Tokyo).

#include <array>

#include "calendar/utc_instant.hpp"

namespace kesora::calendar {

// The Sundays on which summer time began and ended: on the first, the clock's
// hour 0 never happened; on the second, it happened twice.
struct SummerTimeSeason {
    CivilDate startSunday;
    CivilDate endSunday;
};
inline constexpr std::array<SummerTimeSeason, 4> kSummerTimeSeasons{{
    {{1948, 5, 2}, {1948, 9, 12}},
    {{1949, 4, 3}, {1949, 9, 11}},
    {{1950, 5, 7}, {1950, 9, 10}},
    {{1951, 5, 6}, {1951, 9, 9}},
}};

// What a wall-clock time in Japan was.
enum class ClockTime {
    Standard,  // standard time (JST)
    Summer,    // an hour ahead: subtract one hour for standard time
    Skipped,   // never shown: the hour the clocks jumped over in spring
    Repeated,  // shown twice: the hour of the autumn change, first in summer time, then standard
};

// `hour` 0..24 and `minute` 0..59 on `date` (24:00 is the next day's 0:00).
ClockTime ClassifyClockTime(CivilDate date, int hour, int minute);

}  // namespace kesora::calendar
