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

inline constexpr const char* kLuckBackgroundName = "Image1";
inline constexpr const char* kLuckPrintButtonName = "Insatu";
inline constexpr const char* kLuckNameName = "Label1";        // the person's name, framed
inline constexpr const char* kLuckBirthName = "Label2";       // the birth date as typed
inline constexpr const char* kLuckSummaryName = "Label3";     // sex, direction, start age; or the question
inline constexpr const char* kLuckBirthTimeName = "Label4";   // the birth time used and the 節
inline constexpr const char* kLuckPeriodsHeadingName = "Label6";
inline constexpr const char* kLuckYearsHeadingName = "Label7";
inline constexpr const char* kLuckElementsHeadingName = "Label8";
inline constexpr const char* kLuckSexFrameName = "Frame1";
inline constexpr const char* kLuckMaleName = "Option1";
inline constexpr const char* kLuckFemaleName = "Option2";
inline constexpr const char* kLuckElementsName = "Picture1";

// The five-element picture's rectangle; it is drawn by a widget of its own.
inline constexpr forms::Twips kElementPictureRect{360, 5760, 7200, 2400};

// The window's own font.
const forms::Look& LuckWindowLook();

// The period containing today and this year's row are shown on the chart
// window's row-header yellow.
inline const QColor& kTodayBackground = kLightYellow;

// "Period3_2": row 3 (0..9), column 2; the column headers are "PeriodHead2".
QString PeriodCellName(int row, int column);
QString YearCellName(int row, int column);

// Background first, so that every label lies on top of it.
std::span<const forms::ControlLayout> LuckWindowControls();

}  // namespace kesora::chart_view
