#pragma once
// Loads the reading window on demand, one at most, and unloads it when the
// user closes it. Unloading ends the orange mark on the chart's month-pillar
// 地星 cell, whether or not the chart window is still there.

#include "chart_view/reading_window/reading_window.hpp"
#include "chart_view/text_boxes/text_window_host.hpp"
#include "engine/chart_sheet.hpp"

namespace kesora::chart_view {

class ReadingWindowHost final : public TextWindowHost<ReadingWindow> {
public:
    // `sheet` is the chart window's sheet, which outlives this host.
    explicit ReadingWindowHost(ChartSheet& sheet) : sheet_(sheet) {}

    ChartSheet& sheet() const { return sheet_; }

private:
    void windowUnloaded() override;

    ChartSheet& sheet_;
};

}  // namespace kesora::chart_view
