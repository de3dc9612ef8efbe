#pragma once
// Fills the chart's four special-star boxes from the stems and branches its
// cells hold. Whatever the cells hold is used as it stands, also after a
// refused run; texts that are no stem or branch name match no star.

#include <array>

#include "engine/chart_sheet.hpp"
#include "stars/stem_or_branch.hpp"

namespace kesora {

void FillSpecialStars(ChartSheet& sheet);

// What one pillar's stem, branch and hidden-stem cells hold.
struct PillarNames {
    StemOrBranch stem, branch, hidden;
};
// Year, month, day and hour pillar.
using ChartNames = std::array<PillarNames, 4>;

// The names the chart's stem, branch and hidden-stem cells hold.
ChartNames ChartNamesOf(const ChartSheet& sheet);

// The same, from the names the caller has just written into those cells, so
// that they are not read back and looked up again.
void FillSpecialStars(ChartSheet& sheet, const ChartNames& names);

}  // namespace kesora
