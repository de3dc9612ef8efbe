#include "chart/yearly_luck.hpp"

#include "stars/ten_god.hpp"
#include "stars/twelve_stage.hpp"

namespace kesora {

namespace {

// Newest first: a year takes the first era whose 元年 is not later.
constexpr Era kErasNewestFirst[] = {Era::Reiwa, Era::Heisei, Era::Showa, Era::Taisho, Era::Meiji};

}  // namespace

Era EraOfWesternYear(std::int64_t westernYear) {
    for (const Era era : kErasNewestFirst)
        if (westernYear >= WesternYear(era, 1)) return era;
    return Era::Seireki;
}

Pillar YearPillarOf(std::int64_t westernYear) { return PillarOfNumber(CycleYear(westernYear)); }

std::array<LuckYear, kYearsPerLuckPeriod> YearlyLuckOf(const LuckPillars& luck, int period, int dayStem) {
    const LuckPeriod& p = luck.periods[static_cast<std::size_t>(period < 0                   ? 0
                                                                : period >= kLuckPeriodCount ? kLuckPeriodCount - 1
                                                                                             : period)];
    std::array<LuckYear, kYearsPerLuckPeriod> years;
    for (int i = 0; i < kYearsPerLuckPeriod; ++i) {
        LuckYear& row = years[static_cast<std::size_t>(i)];
        row.westernYear = p.fromYear + i;
        row.era = EraOfWesternYear(row.westernYear);
        row.eraYear = row.era == Era::Seireki ? row.westernYear : row.westernYear - WesternYear(row.era, 0);
        row.age = row.westernYear - luck.birthDate.year;
        row.pillar = YearPillarOf(row.westernYear);
        row.stemStar = TenGodIndex(dayStem, row.pillar.stem);
        row.stage = TwelveStageIndex(dayStem, row.pillar.branch);
    }
    return years;
}

}  // namespace kesora
