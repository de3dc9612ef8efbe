#include "chart_view/reading_window/reading_window_host.hpp"

namespace kesora::chart_view {

void ReadingWindowHost::windowUnloaded() {
    // A fresh sheet (the chart window gone) is black already, so this changes nothing visible then.
    sheet_.setColor(Cell::MonthHiddenStar, kBlack);
}

}  // namespace kesora::chart_view
