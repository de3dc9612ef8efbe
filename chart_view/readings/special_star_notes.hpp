#pragma once
// The explanation the 特殊星(解説) header opens: what special stars are, and
// for each star of the chart's boxes what it stands for and which pillar and
// rule gave it.

#include <string>
#include <string_view>

#include "engine/chart_sheet.hpp"

namespace kesora {

// What special stars are and how they are found.
extern const std::string_view kSpecialStarIntroduction;

// A short note on one star; empty for a name that is no special star.
std::string_view SpecialStarNote(std::string_view star);

// The chart's stars pillar by pillar, year first, each with where it came from
// and its note; lines joined by CR LF. A pillar the window hides is left out.
std::string SpecialStarNotes(const ChartSheet& sheet);

}  // namespace kesora
