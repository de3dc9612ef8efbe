/*
 * Turns the luck reckoning into the strings the luck window shows: the start age, the summary and
 * birth-time lines, one row of cells for each luck period and each year, and the yearly heading.
 * Small helpers look up stems, branches, ten-god stars and twelve stages by index in their name
 * tables, so every index must lie within those tables. Numbers are written with std::to_string,
 * with no padding and no separators.
 */
#include "chart_view/luck_window/luck_texts.hpp"

#include <cstdio>
#include <string_view>

#include "calendar/japan_time.hpp"
#include "calendar/solar_terms.hpp"
#include "engine/cycle.hpp"
#include "stars/ten_god.hpp"
#include "stars/twelve_stage.hpp"

namespace kesora::chart_view {

namespace {

std::string N(std::int64_t n) { return std::to_string(n); }

std::string PillarText(const Pillar& p) {
    return std::string(kStems[static_cast<std::size_t>(p.stem)]) +
           std::string(kBranches[static_cast<std::size_t>(p.branch)]);
}

std::string TenGod(int star) { return std::string(kTenGodStars[static_cast<std::size_t>(star)]); }
std::string Stage(int stage) { return std::string(kTwelveStages[static_cast<std::size_t>(stage)]); }

// Splits minutes into days, hours and minutes. For 4000 minutes: 4000 / 1440 = 2 days, 4000 / 60 =
// 66 and 66 % 24 = 18 hours, 4000 % 60 = 40 minutes, giving 2日18時間40分.
std::string Span(std::int64_t minutes) {
    const std::int64_t days = minutes / (std::int64_t{24} * 60), hours = minutes / 60 % 24, rest = minutes % 60;
    return N(days) + "日" + N(hours) + "時間" + N(rest) + "分";
}

}  // namespace

std::string StartAgeText(const StartAge& age, StartAgeRule rule) {
    // Every rule other than Exact shows whole years only; the months and days are dropped.
    if (rule != StartAgeRule::Exact) return N(age.years) + "歳";
    return N(age.years) + "歳" + N(age.months) + "ヶ月" + N(age.days) + "日";
}

std::string LuckSummaryLine(Sex sex, const LuckPillars& luck) {
    return std::string(sex == Sex::Male ? "男性" : "女性") + "　" + std::string(LuckDirectionName(luck.direction)) +
           "　立運 " + StartAgeText(luck.startAge, luck.rule) +
           "（立運の端数: " + std::string(StartAgeRuleName(luck.rule)) + "）";
}

std::string BirthTimeLine(const LuckPillars& luck) {
    // The 節's instant is read on Japan's clock, so the date and time shown are the local ones.
    const calendar::CivilDateTime term = calendar::JapanStandardClock(luck.term).reading;
    // A 節 always falls in the calendar month it opens.
    const std::string_view name = calendar::SolarTermName(calendar::MonthOpeningTerm(term.date.month));
    char clock[16];
    // Minutes are padded to two digits, so 7:05 and not 7:5.
    std::snprintf(clock, sizeof clock, "%d:%02d", term.hour, term.minute);
    // A forward count runs from the birth to the next 節; otherwise it runs from the previous 節 up
    // to the birth, and the wording follows.
    const bool forward = luck.direction == LuckDirection::Forward;
    return "生まれた時刻: " + std::string(BirthTimeBasisName(luck.birthTime)) +
           "　数えた節: " + std::string(forward ? "次の節 " : "前の節 ") + std::string(name) + " " + N(term.date.year) +
           "年" + N(term.date.month) + "月" + N(term.date.day) + "日 " + clock + "（生まれ" +
           (forward ? "から" : "まで") + Span(luck.minutesToTerm) + "）";
}

std::array<std::string, kPeriodColumns> PeriodCells(const LuckPeriod& p) {
    return {N(p.fromAge) + "～" + N(p.toAge) + "歳",
            N(p.fromYear) + "～" + N(p.toYear),
            PillarText(p.pillar),
            TenGod(p.stemStar),
            TenGod(p.hiddenStemStar),
            Stage(p.stage)};
}

std::string EraYearText(const LuckYear& y) {
    if (y.era == Era::Seireki) return "西暦" + N(y.westernYear) + "年";
    // The first year of an era is written 元, as in 平成元年; later years are written as numbers.
    return std::string(EraName(y.era)) + (y.eraYear == 1 ? std::string("元") : N(y.eraYear)) + "年";
}

std::array<std::string, kYearColumns> YearCells(const LuckYear& y) {
    return {N(y.westernYear),     EraYearText(y),     N(y.age) + "歳",
            PillarText(y.pillar), TenGod(y.stemStar), Stage(y.stage)};
}

std::string YearlyLuckHeading(const LuckPeriod& p) {
    return "年運（" + N(p.fromAge) + "～" + N(p.toAge) + "歳の大運 " + PillarText(p.pillar) + "）";
}

}  // namespace kesora::chart_view
