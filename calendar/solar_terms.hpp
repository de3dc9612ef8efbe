#pragma once
// The twenty-four solar terms (二十四節気): the moments at which the Sun's
// apparent ecliptic longitude of date reaches a multiple of 15°.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/utc_instant.hpp"

namespace kesora::calendar {

// In the order they fall in a Gregorian year, from 小寒 (285°) in early
// January to 冬至 (270°) in late December. The even ones are the twelve 節
// that open the months of the Four Pillars calendar (小寒 opens January's,
// 立春 February's, … 大雪 December's); the odd ones are the 中気.
enum class SolarTerm : int {
    MinorCold,           // 小寒 285°
    MajorCold,           // 大寒 300°
    StartOfSpring,       // 立春 315°
    RainWater,           // 雨水 330°
    AwakeningOfInsects,  // 啓蟄 345°
    SpringEquinox,       // 春分 0°
    PureBrightness,      // 清明 15°
    GrainRain,           // 穀雨 30°
    StartOfSummer,       // 立夏 45°
    GrainBuds,           // 小満 60°
    GrainInEar,          // 芒種 75°
    SummerSolstice,      // 夏至 90°
    MinorHeat,           // 小暑 105°
    MajorHeat,           // 大暑 120°
    StartOfAutumn,       // 立秋 135°
    EndOfHeat,           // 処暑 150°
    WhiteDew,            // 白露 165°
    AutumnEquinox,       // 秋分 180°
    ColdDew,             // 寒露 195°
    FrostDescent,        // 霜降 210°
    StartOfWinter,       // 立冬 225°
    MinorSnow,           // 小雪 240°
    MajorSnow,           // 大雪 255°
    WinterSolstice,      // 冬至 270°
};
constexpr int kSolarTermCount = 24;

constexpr int IndexOf(SolarTerm term) { return static_cast<int>(term); }
// The term at index 0..23 (calendar order); indices outside wrap around.
constexpr SolarTerm SolarTermAt(int index) { return static_cast<SolarTerm>(((index % 24) + 24) % 24); }

// 小寒, 大寒, …, 冬至.
std::string_view SolarTermName(SolarTerm term);
// The Sun's ecliptic longitude at the term, whole degrees 0..345.
int SolarLongitudeDegrees(SolarTerm term);
// Whether the term is one of the twelve 節 that open a month.
constexpr bool OpensMonth(SolarTerm term) { return IndexOf(term) % 2 == 0; }
// The 節 that opens calendar month 1..12 (months outside are brought into it).
constexpr SolarTerm MonthOpeningTerm(int month) { return SolarTermAt(2 * (((month - 1) % 12 + 12) % 12)); }
// The calendar month 1..12 a 節 opens; 0 for a 中気.
constexpr int MonthOpenedBy(SolarTerm term) { return OpensMonth(term) ? IndexOf(term) / 2 + 1 : 0; }

// The years computed from the ephemeris. ERFA's Earth series and the ΔT
// model are trustworthy to a few minutes here, and to seconds in 1900–2100.
constexpr std::int64_t kFirstComputedYear = 1000;
constexpr std::int64_t kLastComputedYear = 3000;

using YearOfSolarTerms = std::array<UtcInstant, kSolarTermCount>;

// The instants of the 24 terms of a Gregorian year, indexed by IndexOf.
// Nothing for years outside the computed range. Computed once per year and
// kept (at most 2,001 years, 400 KB); safe to call from several threads.
std::optional<YearOfSolarTerms> SolarTermsOfYear(std::int64_t year);
std::optional<UtcInstant> SolarTermInstant(std::int64_t year, SolarTerm term);

// The 節 instant of a calendar month of a year; nothing outside the computed range.
std::optional<UtcInstant> MonthOpeningInstant(std::int64_t year, int month);

// The day of month (1..31) of a month's 節 on Japan's civil calendar (JST, or
// Tokyo mean time before 1888; summer time is not applied). Total: a year
// outside the computed range takes the days of the computed year that has
// the same place in the 400-year Gregorian cycle (the calendar repeats, and
// the terms drift against it by only a day in some 3,000 years); a month
// outside 1..12 is brought into it.
int MonthOpeningDay(std::int64_t year, int month);

// The computed year whose calendar a year outside the range borrows (the
// year itself inside the range).
std::int64_t ComputedYearFor(std::int64_t year);

}  // namespace kesora::calendar
