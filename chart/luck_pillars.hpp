#pragma once
// The luck pillars (大運): ten-year periods stepping from the month pillar
// through the sixty-pair cycle, beginning at an age (立運) reckoned from the
// time between the birth and its 節, three days to a year.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/utc_instant.hpp"
#include "chart/chart_value.hpp"
#include "engine/cycle.hpp"
#include "engine/sex.hpp"

namespace kesora {

// Forward for a man of a yang year stem and a woman of a yin one.
enum class LuckDirection { Forward, Backward };

// How schools round the start age. Exact keeps years, months and days; the
// others give whole years.
enum class StartAgeRule { Exact, Drop, RoundHalfUp, AlwaysUp };

// Which moment stood for the birth: the typed time, the middle of the hour
// slot, or noon when the hour is unknown.
enum class BirthTimeBasis { Typed, SlotMiddle, Noon };

struct StartAge {
    int years = 0;
    int months = 0;  // 0..11
    int days = 0;    // 0..29, a month counted as thirty days; only under Exact
    friend bool operator==(const StartAge&, const StartAge&) = default;
};

// Why a start age counts no time: the chart's month does not hold the birth
// instant, so the 節 counted to lies on the wrong side of it.
enum class UncountedStart {
    None,
    EntryDayInNewMonth,     // born on the 節's day before it, counted in the month it opens (当月に含める)
    UncertainInNewMonth,    // the birth time could not tell the side of the 節: cast as after it
    EntryDayInOldMonth,     // born on the 節's day after it, counted in the month before (前月に含める)
    MonthBeginsAfterBirth,  // the day rule's entry day lies before the 節's own day
    MonthEndedBeforeBirth,  // the day rule's entry day lies after it
};

struct LuckPeriod {
    // Ages as the rows read them (3〜12 for a period from 3 years 4 months
    // to 13 years 4 months), and the Western years those ages fall in.
    int fromAge = 0, toAge = 0;
    std::int64_t fromYear = 0, toYear = 0;
    calendar::CivilDate start;  // the day the period begins
    Pillar pillar;
    int hiddenStem = 0;      // position in kStems
    int stemStar = 0;        // position in kTenGodStars, against the day stem
    int hiddenStemStar = 0;  // position in kTenGodStars
    int stage = 0;           // position in kTwelveStages of the day stem at the branch
};

inline constexpr int kLuckPeriodCount = 10;
inline constexpr int kYearsPerLuckPeriod = 10;

struct LuckPillars {
    LuckDirection direction = LuckDirection::Forward;
    StartAgeRule rule = StartAgeRule::Exact;
    BirthTimeBasis birthTime = BirthTimeBasis::Noon;
    StartAge startAge;
    calendar::CivilDate birthDate;
    // The 節 counted to, and the minutes between it and the birth.
    calendar::UtcInstant term;
    std::int64_t minutesToTerm = 0;
    UncountedStart uncounted = UncountedStart::None;
    std::array<LuckPeriod, kLuckPeriodCount> periods;
};

bool IsYangStem(int stem);
LuckDirection LuckDirectionOf(Sex sex, int yearStem);

// The start age of a span between birth and 節 (negative spans count as none).
StartAge StartAgeOf(std::int64_t millisecondsToTerm, StartAgeRule rule);

// The luck pillars of a chart. The 節 counted to is the one that opened the
// chart's month pillar (backward) or the next one (forward), so the periods
// follow the chart under every entry-day rule; a birth that a day rule puts
// past its own day's 節 counts no time. The hidden stem of a luck pillar is
// taken at the chart's own days since entry, as the chart takes its pillars'.
// Nothing when the 節 around the birth are outside the computed years.
std::optional<LuckPillars> ComputeLuckPillars(const ChartValue& chart, Sex sex, StartAgeRule rule);

// The line that explains a start age of no time, ending with the start age as
// the caller shows it ("0歳0ヶ月0日"); empty when the time was counted.
std::string StartAgeNote(UncountedStart uncounted, std::string_view startAgeText);

// The index of the period that holds a day, or nothing before the first
// period begins and after the last one ends.
std::optional<int> LuckPeriodContaining(const LuckPillars& luck, const calendar::CivilDate& date);

// "forward" / "backward", "exact" / "drop" / "round" / "up", "typed" / "slot middle" / "noon".
std::string_view LuckDirectionKey(LuckDirection direction);
std::string_view StartAgeRuleKey(StartAgeRule rule);
std::optional<StartAgeRule> StartAgeRuleFromKey(std::string_view key);
std::string_view BirthTimeBasisKey(BirthTimeBasis basis);
// 順行 / 逆行, and the rule and the birth time as the windows name them.
std::string_view LuckDirectionName(LuckDirection direction);
std::string_view StartAgeRuleName(StartAgeRule rule);
std::string_view BirthTimeBasisName(BirthTimeBasis basis);

}  // namespace kesora
