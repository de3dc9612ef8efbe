#pragma once
// Loads the health-luck window on demand, one at most, and unloads it when
// the user closes it; the next request loads it afresh.

#include "chart_view/health_window/health_window.hpp"
#include "chart_view/text_boxes/text_window_host.hpp"

namespace kesora::chart_view {

class HealthWindowHost final : public TextWindowHost<HealthWindow> {};

}  // namespace kesora::chart_view
