#pragma once
// The days Japan's eras began, and which era and era year a date falls in.

#include <array>
#include <cstdint>
#include <optional>

#include "calendar/utc_instant.hpp"
#include "engine/cycle.hpp"

namespace kesora {

struct EraStart {
    Era era;
    calendar::CivilDate firstDay;
};

// In order; each era ends the day before the next begins. 明治 counts here
// from 明治6年1月1日, the first day on the Gregorian calendar: the days
// before it were on the lunisolar calendar and are not cast.
inline constexpr std::array<EraStart, 5> kEraStarts{{
    {Era::Meiji, {1873, 1, 1}},
    {Era::Taisho, {1912, 7, 30}},
    {Era::Showa, {1926, 12, 25}},
    {Era::Heisei, {1989, 1, 8}},
    {Era::Reiwa, {2019, 5, 1}},
}};

struct EraDate {
    Era era;
    std::int64_t year = 0;  // the era year, 1 for 元年
    friend constexpr bool operator==(const EraDate&, const EraDate&) = default;
};

constexpr bool IsEarlier(const calendar::CivilDate& a, const calendar::CivilDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// Days in a month (1..12) of a Gregorian year.
int DaysInMonth(std::int64_t westernYear, int month);

// The era a Gregorian date falls in, with its era year; nothing before
// 明治6年 (see kEraStarts).
std::optional<EraDate> EraDateOf(const calendar::CivilDate& date);

// The first day of an era; nothing for 西暦.
std::optional<calendar::CivilDate> EraFirstDay(Era era);
// The era that followed an era, and the day it began; nothing for 西暦 and
// the era still running.
std::optional<EraStart> NextEraStart(Era era);

}  // namespace kesora
