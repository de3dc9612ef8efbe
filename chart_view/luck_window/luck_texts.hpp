#pragma once
// What the luck window writes into its cells and lines, as text: the start
// age, the lines about the birth and its 節, and the rows of the luck pillars
// and of the yearly luck.

#include <array>
#include <string>

#include "chart/luck_pillars.hpp"
#include "chart/yearly_luck.hpp"
#include "engine/sex.hpp"

namespace kesora::chart_view {

inline constexpr int kPeriodColumns = 6;  // 年齢, 西暦, 干支, 通変星, 蔵干通変星, 十二運
inline constexpr int kYearColumns = 6;    // 西暦, 和暦, 年齢, 干支, 通変星, 十二運

// "3歳4ヶ月10日" under the exact rule; whole years under the others ("4歳").
std::string StartAgeText(const StartAge& age, StartAgeRule rule);

// "男性　順行　立運 3歳4ヶ月10日（立運の端数: 年月まで（端数は日））"
std::string LuckSummaryLine(Sex sex, const LuckPillars& luck);

// Which moment stood for the birth and the 節 the start age was counted to,
// with its time on Japan's clock and the span between them.
std::string BirthTimeLine(const LuckPillars& luck);

// "9～18歳", "1994～2003", "丁卯", and the stars.
std::array<std::string, kPeriodColumns> PeriodCells(const LuckPeriod& period);

// "1996", "平成8年", "12歳", "丙子", and the stars.
std::array<std::string, kYearColumns> YearCells(const LuckYear& year);

// "平成元年", "令和3年"; a year before 明治 as "西暦1850年".
std::string EraYearText(const LuckYear& year);

// The heading over the yearly luck: "年運（9～18歳の大運 丁卯）".
std::string YearlyLuckHeading(const LuckPeriod& period);

}  // namespace kesora::chart_view
