#pragma once
// Where each star of a chart's special-star boxes comes from: the rule and the
// names that gave it, for telling the user why a pillar carries a star. The
// stars are those of the boxes, in their order, each once; a star two rules
// give has both.

#include <array>
#include <string_view>
#include <vector>

#include "stars/special_star_filler.hpp"

namespace kesora {

enum class StarRule {
    DayStem,        // the day stem against the pillar's branch
    MonthOfStem,    // the month branch against the pillar's stem
    MonthOfHidden,  // the month branch against the pillar's hidden stem
    MonthOfBranch,  // the month branch against the pillar's branch
    Canopy,         // the month branch against the pillar's branch (華蓋)
    YearBranch,     // the year branch against the pillar's branch
    DayBranch,      // the day branch against the pillar's branch
    TravelHorse,    // the day branch against the pillar's branch and stem (駅馬, 凶馬)
};

struct SourcedStar {
    std::string_view name;
    std::vector<StarRule> rules;  // in the order the box takes them
};

// Year, month, day and hour pillar, each in its box's order.
using ChartStarSources = std::array<std::vector<SourcedStar>, 4>;

ChartStarSources SpecialStarSources(const ChartNames& names);

}  // namespace kesora
