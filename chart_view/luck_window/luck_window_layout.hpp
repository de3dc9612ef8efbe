#pragma once
// What the luck window is made of: its size, and every control with its twips
// rectangle and look; the cells of the two tables are laid out row by row.

#include <QColor>
#include <QString>
#include <span>

#include "chart_view/chart_window/chart_window_layout.hpp"
#include "chart_view/luck_window/luck_texts.hpp"
#include "forms/control_layout.hpp"

namespace kesora::chart_view {

inline constexpr int kLuckClientWidthTwips = 11340;
inline constexpr int kLuckClientHeightTwips = 8520;

// The luck window's controls, as its code reaches them; the cells of the two
// tables follow the last of these, row by row (PeriodCell, YearCell).
enum class LuckControl {
    Background,
    Name,   // the person's name, framed
    Birth,  // the birth date as typed
    SexFrame,
    MaleOption,
    FemaleOption,
    Summary,       // sex, direction, start age; or the question
    StartAgeNote,  // why a start age counts no time; empty otherwise
    BirthTime,     // the birth time used and the 節
    PeriodsHeading,
    YearsHeading,
    ElementsHeading,
    PrintButton,
    Elements,  // the five-element picture, built by the window itself
    FirstTableCell,
};

// Row 0..9, column 0..5 of the luck pillars' table and of the yearly luck's.
constexpr LuckControl PeriodCell(int row, int column) {
    return static_cast<LuckControl>(static_cast<int>(LuckControl::FirstTableCell) + row * kPeriodColumns + column);
}
constexpr LuckControl YearCell(int row, int column) {
    return static_cast<LuckControl>(static_cast<int>(PeriodCell(kLuckPeriodCount, 0)) + row * kYearColumns + column);
}

// The five-element picture's rectangle; it is drawn by a widget of its own.
inline constexpr forms::Twips kElementPictureRect{360, 5760, 7200, 2400};

// The window's own font.
const forms::Look& LuckWindowLook();

// The period containing today and this year's row are shown on the chart
// window's row-header yellow.
inline const QColor& kTodayBackground = kLightYellow;

// Background first, so that every label lies on top of it.
std::span<const forms::ControlLayout<LuckControl>> LuckWindowControls();

}  // namespace kesora::chart_view
