#pragma once
// The five-element balance (五行) of a chart: how many of its characters
// belong to 木火土金水, and the hidden stems as a second, lighter series.

#include <array>
#include <string_view>

#include "chart/chart_value.hpp"

namespace kesora {

inline constexpr std::array<std::string_view, 5> kElements{"木", "火", "土", "金", "水"};

// Each hidden stem counts half a character: it shows a branch's inner
// element but is not one of the eight characters themselves.
inline constexpr double kHiddenStemWeight = 0.5;

struct ElementBalance {
    std::array<int, 5> characters{};   // the stems and branches of the pillars
    std::array<int, 5> stems{};        // of them, the stems
    std::array<int, 5> branches{};     // and the branches
    std::array<int, 5> hiddenStems{};  // one hidden stem per pillar
    int dayMaster = 0;                 // the element of the day stem
    // characters plus hidden stems at kHiddenStemWeight.
    double weighted(int element) const;
};

// Positions in kElements.
int ElementOfStem(int stem);
int ElementOfBranch(int branch);

// Over the year, month and day pillars and the hour pillar when known.
ElementBalance ElementBalanceOf(const ChartValue& chart);

}  // namespace kesora
