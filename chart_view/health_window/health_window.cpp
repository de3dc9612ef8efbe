#include "chart_view/health_window/health_window.hpp"

#include <QLabel>

#include "chart_view/health_window/health_window_layout.hpp"
#include "chart_view/text_boxes/scrolling_label.hpp"

namespace kesora::chart_view {

HealthWindow::HealthWindow(QWidget* parent) : TextWindow(HealthWindowLayout(), parent) {
    label(TextControl::Background)->setScaledContents(true);
    // The star and the stem are chart data: shown as they stand.
    label(TextControl::DayStem)->setTextFormat(Qt::PlainText);
    label(TextControl::PrincipalStar)->setTextFormat(Qt::PlainText);
    // Three wrapped paragraphs fill the introduction's box to its edge; it scrolls rather than cut the last line.
    LetLabelScroll(label(TextControl::Introduction));
}

}  // namespace kesora::chart_view
