/*
 * Fills the reading window with the 月支元命 reading: the fixed title, headings and introduction, then
 * the reading and name of the star in the sheet's month-pillar hidden-star cell. It then brings
 * the window forward.
 */
#include "chart_view/reading_window/show_principal_star_reading.hpp"

#include <QLabel>

#include "chart_view/reading_window/reading_window.hpp"
#include "chart_view/reading_window/reading_window_host.hpp"
#include "chart_view/readings/principal_star_reading.hpp"
#include "chart_view/readings/reading_introduction.hpp"
#include "chart_view/text_boxes/text_boxes.hpp"

namespace kesora::chart_view {

void ShowPrincipalStarReading(ReadingWindowHost& host, const std::function<void()>& playClickSound) {
    // The host keeps at most one window, so one already open is reused and every text is set
    // again.
    ReadingWindow* window = host.load();
    window->setWindowTitle(QStringLiteral("月支元命"));
    window->label(TextControl::IntroductionHeading)->setText(QStringLiteral("月支元命とは"));
    window->label(TextControl::ReadingHeading)->setText(QStringLiteral("あなたの特性"));
    SetBoxText(window->textBox(TextControl::IntroductionText), kPrincipalStarIntroduction);

    const std::string& star = host.sheet().text(Cell::MonthHiddenStar);
    SetBoxText(window->textBox(TextControl::ReadingText), PrincipalStarReading(star));
    window->label(TextControl::StarName)->setText(QString::fromStdString(star));

    if (playClickSound) playClickSound();
    // A window already on screen is also raised, since show alone leaves it where it is in the
    // stacking order.
    const bool wasShown = window->isVisible();
    window->show();
    if (wasShown) window->raise();
    window->activateWindow();
}

}  // namespace kesora::chart_view
