#pragma once
// What the health-luck window is made of: its size, title and font, and every
// control with its twips rectangle and look. The background comes first among
// the labels, so that every control lies on top of it; the text boxes are
// Text2 (by principal star) and Text1 (by day stem).

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

const TextWindowLayout& HealthWindowLayout();

}  // namespace kesora::chart_view
