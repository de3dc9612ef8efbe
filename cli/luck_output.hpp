#pragma once
// The luck pillars, the yearly luck of one period and the element balance,
// as JSON members of the chart and as a table after it.

#include <optional>
#include <string>

#include "chart/chart_value.hpp"
#include "chart/element_balance.hpp"
#include "chart/luck_pillars.hpp"

namespace kesora::cli {

struct LuckReport {
    LuckPillars luck;
    std::optional<int> currentPeriod;  // the period holding today
    int shownPeriod = 0;               // whose years are listed
    ElementBalance elements;
    int dayStem = 0;
};

// "luck":{…},"elements":{…} (no braces around them: members of the chart object).
std::string LuckJsonMembers(const LuckReport& report);

// The tables under 大運, 年運 and 五行; the current period marked with ＊.
std::string LuckAsText(const LuckReport& report);

}  // namespace kesora::cli
