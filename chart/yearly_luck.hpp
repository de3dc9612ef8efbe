#pragma once
// The yearly luck (年運) of a luck period: the ten Western years it covers,
// each with the year's pillar (the year counted from 立春) against the day stem.

#include <array>
#include <cstdint>

#include "chart/luck_pillars.hpp"
#include "engine/cycle.hpp"

namespace kesora {

struct LuckYear {
    std::int64_t westernYear = 0;
    Era era = Era::Seireki;
    std::int64_t eraYear = 0;
    std::int64_t age = 0;  // the age reached in that year
    Pillar pillar;
    int stemStar = 0;  // position in kTenGodStars
    int stage = 0;     // position in kTwelveStages
};

// The era a Western year is named by in a year table: the one in force at
// the year's end, so 1989 is 平成元年 and 2019 令和元年. Years before 明治 are
// given as 西暦.
Era EraOfWesternYear(std::int64_t westernYear);

// The pillar of a Western year, as it stands from that year's 立春.
Pillar YearPillarOf(std::int64_t westernYear);

std::array<LuckYear, kYearsPerLuckPeriod> YearlyLuckOf(const LuckPillars& luck, int period, int dayStem);

}  // namespace kesora
