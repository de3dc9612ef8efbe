#pragma once
// What the reading window is made of: its size, title and font, and every
// control with its twips rectangle and look, in the arrangement in which the
// window is shown.

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

const TextWindowLayout& ReadingWindowLayout();

}  // namespace kesora::chart_view
