#include "stars/twelve_stage.hpp"

#include <cstdint>

#include "stars/name_set.hpp"

namespace kesora {

namespace {

// Where each stem, in stem order, stands at 長生.
constexpr std::array<StemOrBranch, 10> kBirthBranches{
    StemOrBranchNamed("亥"), StemOrBranchNamed("午"),  // 甲 乙
    StemOrBranchNamed("寅"), StemOrBranchNamed("酉"),  // 丙 丁
    StemOrBranchNamed("寅"), StemOrBranchNamed("酉"),  // 戊 己
    StemOrBranchNamed("巳"), StemOrBranchNamed("子"),  // 庚 辛
    StemOrBranchNamed("申"), StemOrBranchNamed("卯"),  // 壬 癸
};

constexpr bool IsYang(int stem) { return stem % 2 == 0; }

// Yang stems move forward through the branches from 長生, yin stems backward;
// every stem and branch worked out once, at compile time.
constexpr auto kStageAt = [] {
    std::array<std::array<std::int8_t, 12>, 10> table{};
    for (int stem = 0; stem < 10; ++stem) {
        const int birth = kBirthBranches[static_cast<std::size_t>(stem)].index();
        for (int branch = 0; branch < 12; ++branch) {
            const int steps = IsYang(stem) ? branch - birth : birth - branch;
            table[static_cast<std::size_t>(stem)][static_cast<std::size_t>(branch)] =
                static_cast<std::int8_t>((steps % 12 + 12) % 12);
        }
    }
    return table;
}();

}  // namespace

int TwelveStageIndex(int stem, int branch) {
    return kStageAt[static_cast<std::size_t>(stem)][static_cast<std::size_t>(branch)];
}

std::string_view TwelveStageStar(StemOrBranch stem, StemOrBranch branch) {
    if (!stem.isStem() || !branch.isBranch()) return {};
    return kTwelveStages[static_cast<std::size_t>(TwelveStageIndex(stem.index(), branch.index()))];
}

std::string_view TwelveStageStar(std::string_view stem, std::string_view branch) {
    return TwelveStageStar(StemOrBranch::FromStemName(stem), StemOrBranch::FromBranchName(branch));
}

}  // namespace kesora
