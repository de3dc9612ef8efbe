/*
 * Decides whether a pillar carries 華蓋: each key branch belongs to one of four groups, and the
 * group names the one pillar branch that carries the star. The rows are turned at compile time
 * into kCanopyBranchByKey, indexed by the key branch's index, so a check costs one comparison.
 */
#include "stars/branch_groups.hpp"
#include "stars/branch_stars.hpp"
#include "stars/star_list.hpp"

namespace kesora {

namespace {

struct CanopyRow {
    std::string_view group;         // the key branch's group
    std::string_view canopyBranch;  // the pillar branch that carries 華蓋
};

constexpr std::array<CanopyRow, 4> kCanopyRows{{
    {"寅 午 戌", "戌"},
    {"巳 酉 丑", "丑"},
    {"申 子 辰", "辰"},
    {"亥 卯 未", "未"},
}};

constexpr auto kCanopyBranchByKey = SpreadOverBranches<StemOrBranch>(
    kCanopyRows, [](const CanopyRow& row) { return StemOrBranchNamed(row.canopyBranch); });

constexpr StarItem kCanopyItem{"華蓋"};

template <class Out>
void AppendCanopyStarTo(Out& out, StemOrBranch key, StemOrBranch branch) {
    // Also keeps a stem or an unknown key from being used as an index into kCanopyBranchByKey.
    if (!key.isBranch() || !branch.isBranch()) return;
    // For a key in the group 寅 午 戌, only pillar branch 戌 adds the item.
    if (branch == kCanopyBranchByKey[static_cast<std::size_t>(key.index())]) AppendStarItem(out, kCanopyItem);
}

}  // namespace

void AppendCanopyStar(std::string& out, StemOrBranch key, StemOrBranch branch) { AppendCanopyStarTo(out, key, branch); }

void AppendCanopyStar(StarBox& out, StemOrBranch key, StemOrBranch branch) { AppendCanopyStarTo(out, key, branch); }

void AppendCanopyStar(std::string& out, std::string_view key, std::string_view branch) {
    AppendCanopyStar(out, StemOrBranch::FromBranchName(key), StemOrBranch::FromBranchName(branch));
}

std::string CanopyStar(std::string_view key, std::string_view branch) {
    std::string stars;
    AppendCanopyStar(stars, key, branch);
    return stars;
}

}  // namespace kesora
