/*
 * Works out, for each pillar, which rules produced each special star by replaying the filler's
 * steps one at a time into separate strings and parsing the names back out. Add keeps stars in
 * first-seen order and appends each new rule once, so the result follows the box's order and still
 * records every rule behind a star.
 */
#include "stars/special_star_sources.hpp"

#include <algorithm>
#include <string>

#include "stars/branch_stars.hpp"
#include "stars/day_stem_stars.hpp"
#include "stars/virtue_stars.hpp"

namespace kesora {

namespace {

constexpr std::size_t kYear = 0, kMonth = 1, kDay = 2;

// The names of a star list, found in the list of every special star so that they outlive it.
std::vector<std::string_view> NamesIn(std::string_view list) {
    // Splits the list at each CR LF, strips the mark and keeps only names found in
    // kSpecialStarNames; the returned views point into that array because the list string dies
    // when the step ends.
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = list.find(kStarItemEnd);
        std::string_view item = list.substr(0, end);
        if (item.starts_with(kStarItemMark)) item.remove_prefix(kStarItemMark.size());
        const auto* known = std::find(kSpecialStarNames.begin(), kSpecialStarNames.end(), item);
        if (known != kSpecialStarNames.end()) names.push_back(*known);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + kStarItemEnd.size());
    }
    return names;
}

void Add(std::vector<SourcedStar>& stars, StarRule rule, const std::string& list) {
    for (const std::string_view name : NamesIn(list)) {
        // A name seen before gains the rule only if it lacks it. Example: with year and day branch
        // both 子 and pillar branch 戌, 寡宿 and 血刃 each end up with YearBranch and then DayBranch.
        auto found = std::find_if(stars.begin(), stars.end(), [&](const SourcedStar& s) { return s.name == name; });
        if (found == stars.end()) stars.push_back({name, {rule}});
        else if (std::find(found->rules.begin(), found->rules.end(), rule) == found->rules.end())
            found->rules.push_back(rule);
    }
}

}  // namespace

ChartStarSources SpecialStarSources(const ChartNames& names) {
    const StemOrBranch dayStem = names[kDay].stem;
    const StemOrBranch dayBranch = names[kDay].branch;
    const StemOrBranch monthBranch = names[kMonth].branch;
    const StemOrBranch yearBranch = names[kYear].branch;

    ChartStarSources sources;
    for (std::size_t p = 0; p < names.size(); ++p) {
        const PillarNames& pillar = names[p];
        std::vector<SourcedStar>& stars = sources[p];
        // The steps of the filler, one by one.
        const auto step = [&](StarRule rule, auto&& append) {
            std::string list;
            append(list);
            Add(stars, rule, list);
        };
        step(StarRule::DayStem, [&](std::string& l) { AppendDayStemSpecialStars(l, dayStem, pillar.branch); });
        step(StarRule::MonthOfStem, [&](std::string& l) { AppendMonthVirtueStars(l, monthBranch, pillar.stem); });
        step(StarRule::MonthOfHidden, [&](std::string& l) { AppendMonthVirtueStars(l, monthBranch, pillar.hidden); });
        step(StarRule::MonthOfBranch, [&](std::string& l) { AppendMonthVirtueStars(l, monthBranch, pillar.branch); });
        // Mirrors the filler's looksForCanopy flags: 華蓋 is checked only for the day pillar and the
        // hour pillar (index 3), and the two files must change together.
        if (p == kDay || p == 3)
            step(StarRule::Canopy, [&](std::string& l) { AppendCanopyStar(l, monthBranch, pillar.branch); });
        step(StarRule::YearBranch, [&](std::string& l) { AppendBranchSpecialStars(l, yearBranch, pillar.branch); });
        step(StarRule::DayBranch, [&](std::string& l) { AppendBranchSpecialStars(l, dayBranch, pillar.branch); });
        // Mirrors looksForTravelHorse: every pillar but the day pillar is checked.
        if (p != kDay)
            step(StarRule::TravelHorse,
                 [&](std::string& l) { AppendTravelHorseStar(l, dayBranch, pillar.stem, pillar.branch); });
    }
    return sources;
}

}  // namespace kesora
