/*
 * Builds the reading window from its layout. Its star-name label shows plain text, and its
 * background picture stretches over the window and closes it on a double click.
 */
#include "chart_view/reading_window/reading_window.hpp"

#include <QLabel>

#include "chart_view/reading_window/reading_window_layout.hpp"
#include "forms/clickable_label.hpp"

namespace kesora::chart_view {

ReadingWindow::ReadingWindow(QWidget* parent) : TextWindow(ReadingWindowLayout(), parent) {
    // The star name is data: shown as it stands.
    label(TextControl::StarName)->setTextFormat(Qt::PlainText);

    auto* background = controls().get<forms::ClickableLabel>(TextControl::Background);
    background->setScaledContents(true);
    connect(background, &forms::ClickableLabel::doubleClicked, this, &QWidget::close);
}

}  // namespace kesora::chart_view
