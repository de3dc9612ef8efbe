/*
 * Fills each pillar's special-star box by running every star rule against that pillar in a fixed
 * order and collecting the items in one reused StarBox. The year, month and day pillars supply the
 * keys, and the current pillar supplies its stem, branch and hidden stem. The box drops a star
 * that a later rule gives again. The rule order here fixes each box's order, and
 * special_star_sources replays it step by step.
 */
#include "stars/special_star_filler.hpp"

#include <array>

#include "stars/branch_stars.hpp"
#include "stars/day_stem_stars.hpp"
#include "stars/stem_or_branch.hpp"
#include "stars/virtue_stars.hpp"

namespace kesora {

namespace {

struct SearchedPillar {
    PillarCells cells;
    bool looksForCanopy;
    bool looksForTravelHorse;
};

// 華蓋 is looked for only in the day and hour pillars, 駅馬/凶馬 in all but the day pillar.
constexpr std::array<SearchedPillar, 4> kPillars{{
    {kYearPillar, false, true},
    {kMonthPillar, false, true},
    {kDayPillar, true, false},
    {kHourPillar, true, true},
}};
// Places in kPillars and ChartNames; the hour pillar is index 3.
constexpr std::size_t kYear = 0, kMonth = 1, kDay = 2;

}  // namespace

ChartNames ChartNamesOf(const ChartSheet& sheet) {
    ChartNames names;
    for (std::size_t p = 0; p < kPillars.size(); ++p) {
        // Each cell's text goes through FromName as it stands, so text that names no stem or
        // branch matches no rule later.
        names[p] = {StemOrBranch::FromName(sheet.text(kPillars[p].cells.stem)),
                    StemOrBranch::FromName(sheet.text(kPillars[p].cells.branch)),
                    StemOrBranch::FromName(sheet.text(kPillars[p].cells.hidden))};
    }
    return names;
}

void FillSpecialStars(ChartSheet& sheet) { FillSpecialStars(sheet, ChartNamesOf(sheet)); }

void FillSpecialStars(ChartSheet& sheet, const ChartNames& pillars) {
    const StemOrBranch dayStem = pillars[kDay].stem;
    const StemOrBranch dayBranch = pillars[kDay].branch;
    const StemOrBranch monthBranch = pillars[kMonth].branch;
    const StemOrBranch yearBranch = pillars[kYear].branch;

    StarBox box;
    for (std::size_t p = 0; p < kPillars.size(); ++p) {
        const PillarNames& pillar = pillars[p];
        // Clearing also resets the listed bits, so a star that one pillar's box already holds can
        // still appear in the next box.
        box.clear();
        AppendDayStemSpecialStars(box, dayStem, pillar.branch);
        AppendMonthVirtueStars(box, monthBranch, pillar.stem);
        AppendMonthVirtueStars(box, monthBranch, pillar.hidden);
        AppendMonthVirtueStars(box, monthBranch, pillar.branch);
        if (kPillars[p].looksForCanopy) AppendCanopyStar(box, monthBranch, pillar.branch);
        AppendBranchSpecialStars(box, yearBranch, pillar.branch);
        AppendBranchSpecialStars(box, dayBranch, pillar.branch);
        if (kPillars[p].looksForTravelHorse) AppendTravelHorseStar(box, dayBranch, pillar.stem, pillar.branch);
        // One write per box, so the window redraws each box once.
        sheet.setText(kPillars[p].cells.special, box.text());
    }
}

}  // namespace kesora
