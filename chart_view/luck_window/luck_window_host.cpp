/*
 * Keeps the luck window's inputs for the whole run and creates the window on the first showLuck.
 * As an observer of the sheet, it drops the kept chart when the year-stem cell changes while the
 * sheet holds no chart. chartCast, setRecordSex, settingsChanged and that cell change all end in
 * refill, which passes the chart, sex and rule to the window only while it exists. Otherwise the
 * inputs wait for the next showLuck.
 */
#include "chart_view/luck_window/luck_window_host.hpp"

#include <chrono>
#include <utility>

#include "calendar/japan_time.hpp"

namespace kesora::chart_view {

namespace {

// "昭和59年2月5日　0時～1時生まれ", from the chart window's heading cells.
std::string BirthAsTyped(const ChartSheet& sheet) {
    std::string text = sheet.text(Cell::Era) + sheet.text(Cell::Year) + "年" + sheet.text(Cell::Month) + "月" +
                       sheet.text(Cell::Day) + "日";
    // The hour part is added only when the sheet shows the hour cell.
    if (sheet.visible(Cell::Hour)) text += "　" + sheet.text(Cell::Hour) + sheet.text(Cell::BornWord);
    return text;
}

}  // namespace

calendar::CivilDate TodayInJapan() {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Milliseconds since the Unix epoch are the count UtcInstant is built from here.
    return calendar::JapanStandardClock(calendar::UtcInstant{now.time_since_epoch().count()}).reading.date;
}

LuckWindowHost::LuckWindowHost(ChartSheet& sheet, LuckWindowHooks hooks, QObject* parent)
    : QObject(parent), sheet_(sheet), hooks_(std::move(hooks)) {
    // Without a today hook the window uses the real date on Japan's clock.
    if (!hooks_.today) hooks_.today = TodayInJapan;
    sheet_.addObserver(this);
}

// Leaving the observer list first means the sheet cannot call a destroyed host; a window still
// loaded is deleted with it.
LuckWindowHost::~LuckWindowHost() {
    sheet_.removeObserver(this);
    delete window_;
}

LuckWindow* LuckWindowHost::showLuck() {
    if (!window_) {
        window_ = new LuckWindow(hooks_.today);
        connect(window_, &LuckWindow::printRequested, this, &LuckWindowHost::printRequested);
        connect(window_, &LuckWindow::unloaded, this, &LuckWindowHost::unload);
    }
    refill();
    if (hooks_.playClickSound) hooks_.playClickSound();
    // A window that is already visible is raised to the front; every request also activates it.
    const bool wasShown = window_->isVisible();
    window_->show();
    if (wasShown) window_->raise();
    window_->activateWindow();
    return window_;
}

void LuckWindowHost::chartCast(const ChartValue& chart) {
    chart_ = LuckChart{chart, sheet_.text(Cell::Name), BirthAsTyped(sheet_)};
    refill();
}

void LuckWindowHost::setRecordSex(std::optional<Sex> sex) {
    // An unchanged sex returns early, so a sex chosen in the window is not forgotten needlessly.
    if (sex == recordSex_) return;
    recordSex_ = sex;
    // A sex chosen in the window was for the person shown before.
    if (window_) window_->forgetChosenSex();
    refill();
}

void LuckWindowHost::settingsChanged() { refill(); }

void LuckWindowHost::cellChanged(Cell cell) {
    // Only a year-stem change on a sheet that no longer holds a chart clears the kept chart.
    if (cell != Cell::YearStem || sheet_.holdsChart() || !chart_) return;
    chart_.reset();
    if (window_) window_->forgetChosenSex();
    refill();
}

void LuckWindowHost::refill() {
    if (!window_) return;
    window_->showLuck(chart_, recordSex_, hooks_.startAgeRule ? hooks_.startAgeRule() : StartAgeRule::Exact);
}

void LuckWindowHost::unload() {
    // window_ is set to null before anything else, so no refill can reach the closing window.
    if (LuckWindow* closing = std::exchange(window_, nullptr)) {
        // Disconnecting stops any further printRequested or unloaded signals from reaching the
        // host.
        closing->disconnect(this);
        closing->hide();
        // Unloading may start inside one of the window's own event handlers.
        closing->deleteLater();
    }
}

}  // namespace kesora::chart_view
