#include "engine/hidden_stems.hpp"

#include <array>

#include "engine/cycle.hpp"

namespace kesora {

int DaysSinceEntry(std::int64_t day, std::string_view hourBoxText, int entryDay, EntryDayRule rule) {
    const std::int64_t d = hourBoxText == kLateNightSlot ? day + 1 : day;
    return DaysSinceEntry(d, entryDay, DayRuleSide(d, entryDay, rule));
}

int DaysSinceEntry(std::int64_t countedDay, int entryDay, EntrySide side) {
    if (side == EntrySide::BeforeEntry) return 21;
    const std::int64_t count = countedDay - entryDay;
    // Beyond the last range every branch shows the same stem as at 31.
    return count > 31 ? 31 : count < 0 ? 0 : static_cast<int>(count);
}

namespace {

struct Range {
    int lastDay;
    std::string_view stem;
};
using BranchRanges = std::array<Range, 3>;

// Per branch (子 … 亥): consecutive day ranges from 0, each ending at lastDay.
constexpr std::array<BranchRanges, 12> kHiddenStemTable{{
    {{{10, "壬"}, {31, "癸"}}},              // 子
    {{{9, "癸"}, {12, "辛"}, {31, "己"}}},   // 丑
    {{{7, "戊"}, {14, "丙"}, {31, "甲"}}},   // 寅
    {{{10, "甲"}, {31, "乙"}}},              // 卯
    {{{9, "乙"}, {12, "癸"}, {31, "戊"}}},   // 辰
    {{{7, "戊"}, {14, "庚"}, {31, "丙"}}},   // 巳
    {{{10, "丙"}, {20, "己"}, {31, "丁"}}},  // 午
    {{{9, "丁"}, {12, "乙"}, {31, "己"}}},   // 未
    {{{7, "戊"}, {14, "壬"}, {31, "庚"}}},   // 申
    {{{10, "庚"}, {31, "辛"}}},              // 酉
    {{{9, "辛"}, {12, "丁"}, {31, "戊"}}},   // 戌
    {{{7, "戊"}, {14, "甲"}, {31, "壬"}}},   // 亥
}};

constexpr int kLastCountedDay = 31;

constexpr int StemPosition(std::string_view name) {
    for (std::size_t i = 0; i < kStems.size(); ++i)
        if (kStems[i] == name) return static_cast<int>(i);
    throw "the hidden-stem table names something that is not a stem";
}

// The table spread over every day count, as stem positions, at compile time.
constexpr auto kHiddenStemOnDay = [] {
    std::array<std::array<std::int8_t, kLastCountedDay + 1>, 12> table{};
    for (std::size_t branch = 0; branch < table.size(); ++branch) {
        for (int day = 0; day <= kLastCountedDay; ++day) {
            for (const Range& r : kHiddenStemTable[branch]) {
                if (!r.stem.empty() && day <= r.lastDay) {
                    table[branch][static_cast<std::size_t>(day)] = static_cast<std::int8_t>(StemPosition(r.stem));
                    break;
                }
            }
        }
    }
    return table;
}();

}  // namespace

std::string_view HiddenStem(std::string_view branch, std::int64_t daysSinceEntry) {
    const auto index = BranchIndex(branch);
    if (!index || daysSinceEntry < 0 || daysSinceEntry > 31) return {};
    for (const Range& r : kHiddenStemTable[static_cast<std::size_t>(*index)])
        if (!r.stem.empty() && daysSinceEntry <= r.lastDay) return r.stem;
    return {};
}

int HiddenStemIndex(int branch, int daysSinceEntry) {
    const int days = daysSinceEntry < 0 ? 0 : daysSinceEntry > kLastCountedDay ? kLastCountedDay : daysSinceEntry;
    return kHiddenStemOnDay[static_cast<std::size_t>(branch)][static_cast<std::size_t>(days)];
}

int VoidPairIndex(std::int64_t dayNumber) { return static_cast<int>(FloorMod(dayNumber - 1, 60) / 10); }

std::string_view VoidPair(std::int64_t dayNumber) {
    if (dayNumber < 1 || dayNumber > 60) return kVoidPairError;
    return kVoidPairs[static_cast<std::size_t>((dayNumber - 1) / 10)];
}

}  // namespace kesora
