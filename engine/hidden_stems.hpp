#pragma once
// Hidden stems of the branches, and the void pair of the day pillar.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/pillars.hpp"

namespace kesora {

// Days from the solar-term entry of the birth month, or 21 for a birth before
// it. The late-night slot counts as the next day.
int DaysSinceEntry(std::int64_t day, std::string_view hourBoxText, int entryDay, EntryDayRule rule);
// The same for a birth known to lie on `side` of the entry; `countedDay` is
// the day of month, one more for the late-night slot.
int DaysSinceEntry(std::int64_t countedDay, int entryDay, EntrySide side);
// The position in kStems of the hidden stem of branch 0..11 after 0..31 days
// (counts outside are brought into that range).
int HiddenStemIndex(int branch, int daysSinceEntry);

// The hidden stem a branch shows after `daysSinceEntry` (0..31) days; empty for
// anything that is not a branch or a count outside 0..31.
std::string_view HiddenStem(std::string_view branch, std::int64_t daysSinceEntry);

inline constexpr std::string_view kVoidPairError = "えらーですたいな";

// The two branches left over in the ten-day week of the day pillar (1..60).
std::string_view VoidPair(std::int64_t dayNumber);
inline constexpr std::array<std::string_view, 6> kVoidPairs{"戌・亥", "申・酉", "午・未", "辰・巳", "寅・卯", "子・丑"};
// The position in kVoidPairs for a day of cycle number 1..60 (others modulo 60).
int VoidPairIndex(std::int64_t dayNumber);

}  // namespace kesora
