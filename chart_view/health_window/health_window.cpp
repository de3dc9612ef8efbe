#include "chart_view/health_window/health_window.hpp"

#include <QLabel>

#include "chart_view/health_window/health_window_layout.hpp"
#include "chart_view/text_boxes/scrolling_label.hpp"

namespace kesora::chart_view {

HealthWindow::HealthWindow(QWidget* parent) : TextWindow(Form20Layout(), parent) {
    label(kHealthBackgroundName)->setScaledContents(true);
    // The star and the stem are chart data: shown as they stand.
    label("Label5")->setTextFormat(Qt::PlainText);
    label("Label6")->setTextFormat(Qt::PlainText);
    // Three wrapped paragraphs fill the introduction's box to its edge; it scrolls rather than cut the last line.
    LetLabelScroll(label("Label3"));
}

}  // namespace kesora::chart_view
