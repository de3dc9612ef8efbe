#include "chart_view/chart_window/special_star_box.hpp"

#include <string>

namespace kesora::chart_view {

std::string_view SpecialStarHeading(Cell cell) {
    switch (cell) {
    case Cell::HourSpecial: return "＜時柱特殊星＞";
    case Cell::DaySpecial: return "＜日柱特殊星＞";
    case Cell::MonthSpecial: return "＜月柱特殊星＞";
    case Cell::YearSpecial: return "＜年柱特殊星＞";
    default: return {};
    }
}

void ShowSpecialStarBox(MessageBoxes& boxes, const ChartSheet& sheet, Cell cell) {
    const std::string_view heading = SpecialStarHeading(cell);
    if (heading.empty()) return;
    std::string text(heading);
    text += kLineBreak;
    text += kLineBreak;  // the empty line between heading and stars
    text += sheet.text(cell);
    boxes.notify(kChartTitle, text);
}

}  // namespace kesora::chart_view
