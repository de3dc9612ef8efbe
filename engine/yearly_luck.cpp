#include "yearly_luck.hpp"

#include "stars/ten_god.hpp"
#include "stars/twelve_stage.hpp"

namespace kesora {

namespace {

// The first Western year each era names in a year table.
struct EraStart {
    Era era;
    std::int64_t firstYear;
};
constexpr EraStart kEraStarts[] = {
    {Era::Reiwa, 2019}, {Era::Heisei, 1989}, {Era::Showa, 1926}, {Era::Taisho, 1912}, {Era::Meiji, 1868},
};

// 1984 was 甲子, the first pair of the cycle.
constexpr std::int64_t kCycleStartYear = 1984;

}  // namespace

Era EraOfWesternYear(std::int64_t westernYear) {
    for (const EraStart& start : kEraStarts)
        if (westernYear >= start.firstYear) return start.era;
    return Era::Seireki;
}

Pillar YearPillarOf(std::int64_t westernYear) { return PillarOfNumber(FloorMod(westernYear - kCycleStartYear, 60) + 1); }

std::array<LuckYear, kYearsPerLuckPeriod> YearlyLuckOf(const LuckPillars& luck, int period, int dayStem) {
    const LuckPeriod& p = luck.periods[static_cast<std::size_t>(period < 0 ? 0 : period >= kLuckPeriodCount ? kLuckPeriodCount - 1 : period)];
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
