#include "stars/ten_god.hpp"

namespace kesora {

namespace {

// Stems go in pairs, yang then yin, through wood, fire, earth, metal and water.
constexpr int ElementOf(int stem) { return stem / 2; }
constexpr int PolarityOf(int stem) { return stem % 2; }

}  // namespace

int TenGodIndex(int day, int other) {
    // Steps around the cycle of generation from the day stem's element to the
    // other's: same, produced, controlled, controlling, producing. Each
    // relation names two stars, the first for a stem of the day stem's polarity.
    const auto relation = FloorMod(ElementOf(other) - ElementOf(day), 5);
    return static_cast<int>(2 * relation + (PolarityOf(day) == PolarityOf(other) ? 0 : 1));
}

std::string_view TenGodStar(StemOrBranch dayStem, StemOrBranch otherStem) {
    if (!dayStem.isStem() || !otherStem.isStem()) return {};
    return kTenGodStars[static_cast<std::size_t>(TenGodIndex(dayStem.index(), otherStem.index()))];
}

std::string_view TenGodStar(std::string_view dayStem, std::string_view otherStem) {
    return TenGodStar(StemOrBranch::FromStemName(dayStem), StemOrBranch::FromStemName(otherStem));
}

}  // namespace kesora
