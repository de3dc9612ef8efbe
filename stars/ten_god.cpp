#include "stars/ten_god.hpp"

#include <cstdint>

namespace kesora {

namespace {

// Stems go in pairs, yang then yin, through wood, fire, earth, metal and water.
constexpr int ElementOf(int stem) { return stem / 2; }
constexpr int PolarityOf(int stem) { return stem % 2; }

// Steps around the cycle of generation from the day stem's element to the
// other's: same, produced, controlled, controlling, producing. Each relation
// names two stars, the first for a stem of the day stem's polarity.
constexpr int TenGodByRelation(int day, int other) {
    const int relation = ((ElementOf(other) - ElementOf(day)) % 5 + 5) % 5;
    return 2 * relation + (PolarityOf(day) == PolarityOf(other) ? 0 : 1);
}

// Every pair of stems worked out once, at compile time.
constexpr auto kTenGodOfPair = [] {
    std::array<std::array<std::int8_t, 10>, 10> table{};
    for (int day = 0; day < 10; ++day)
        for (int other = 0; other < 10; ++other)
            table[static_cast<std::size_t>(day)][static_cast<std::size_t>(other)] =
                static_cast<std::int8_t>(TenGodByRelation(day, other));
    return table;
}();

}  // namespace

int TenGodIndex(int day, int other) {
    return kTenGodOfPair[static_cast<std::size_t>(day)][static_cast<std::size_t>(other)];
}

std::string_view TenGodStar(StemOrBranch dayStem, StemOrBranch otherStem) {
    if (!dayStem.isStem() || !otherStem.isStem()) return {};
    return kTenGodStars[static_cast<std::size_t>(TenGodIndex(dayStem.index(), otherStem.index()))];
}

std::string_view TenGodStar(std::string_view dayStem, std::string_view otherStem) {
    return TenGodStar(StemOrBranch::FromStemName(dayStem), StemOrBranch::FromStemName(otherStem));
}

}  // namespace kesora
