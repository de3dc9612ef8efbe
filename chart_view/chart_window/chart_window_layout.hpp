#pragma once
// What the chart window is made of: every control with its twips rectangle
// and look. The labels' captions come from the chart sheet, not from here.

#include <QSize>
#include <span>

#include "forms/control_layout.hpp"

namespace kesora::chart_view {

// The chart window's header colours, which the windows opened from it share.
inline const QColor kLightCyan(128, 255, 255);
inline const QColor kLightYellow(255, 255, 128);

inline constexpr int kClientWidthTwips = 7095;
inline constexpr int kClientHeightTwips = 6705;
// The strip under the chart that holds a note, when there is one.
inline constexpr int kNoteStripHeightTwips = 540;

inline constexpr const char* kBackgroundName = "Image1";
inline constexpr const char* kPrintButtonName = "Meisiki_Insatu";
inline constexpr const char* kPrincipalStarButtonName = "GessiGenmei";
inline constexpr const char* kLuckButtonName = "TaiunNenun";

// The window's own font, which the special-star cells use.
const forms::Look& Form11WindowLook();

// Background first, so that every label lies on top of it.
std::span<const forms::ControlLayout> Form11Controls();

}  // namespace kesora::chart_view
