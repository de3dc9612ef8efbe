#include "chart/element_balance.hpp"

namespace kesora {

namespace {

enum : int { kWood, kFire, kEarth, kMetal, kWater };

// 子丑寅卯辰巳午未申酉戌亥: the four 土 branches close the seasons.
constexpr std::array<int, 12> kBranchElements{kWater, kEarth, kWood,  kWood,  kEarth, kFire,
                                              kFire,  kEarth, kMetal, kMetal, kEarth, kWater};

}  // namespace

double ElementBalance::weighted(int element) const {
    const auto i = static_cast<std::size_t>(element);
    return characters[i] + kHiddenStemWeight * hiddenStems[i];
}

// 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
int ElementOfStem(int stem) { return stem / 2; }

int ElementOfBranch(int branch) { return kBranchElements[static_cast<std::size_t>(branch)]; }

ElementBalance ElementBalanceOf(const ChartValue& chart) {
    ElementBalance balance;
    const auto add = [&](const PillarColumn& column) {
        const auto stem = static_cast<std::size_t>(ElementOfStem(column.pillar.stem));
        const auto branch = static_cast<std::size_t>(ElementOfBranch(column.pillar.branch));
        ++balance.stems[stem];
        ++balance.branches[branch];
        ++balance.characters[stem];
        ++balance.characters[branch];
        ++balance.hiddenStems[static_cast<std::size_t>(ElementOfStem(column.hiddenStem))];
    };
    add(chart.year);
    add(chart.month);
    add(chart.day);
    if (chart.hour) add(*chart.hour);
    balance.dayMaster = ElementOfStem(chart.day.pillar.stem);
    return balance;
}

}  // namespace kesora
