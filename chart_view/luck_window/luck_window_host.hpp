#pragma once
// Keeps what the luck window reckons from for the whole run (the last chart
// cast, the record's sex, the rounding rule) and loads the window on demand:
// one window at most, refilled and re-shown on every request. An open window
// follows the chart window's sheet: a new chart refills it, an empty chart
// clears it.

#include <QObject>
#include <functional>
#include <optional>

#include "calendar/utc_instant.hpp"
#include "chart_view/luck_window/luck_window.hpp"
#include "engine/chart_sheet.hpp"

namespace kesora::chart_view {

struct LuckWindowHooks {
    std::function<StartAgeRule()> startAgeRule;  // 立運の端数 of the settings
    std::function<calendar::CivilDate()> today;  // on Japan's clock, unless a test says otherwise
    std::function<void()> playClickSound;
};

// Today's date on Japan's standard-time clock.
calendar::CivilDate TodayInJapan();

class LuckWindowHost final : public QObject, public ChartSheetObserver {
    Q_OBJECT
public:
    // `sheet` is the chart window's sheet, which outlives this host.
    LuckWindowHost(ChartSheet& sheet, LuckWindowHooks hooks, QObject* parent = nullptr);
    ~LuckWindowHost() override;

    // The loaded window, or null while it is not loaded.
    LuckWindow* window() const { return window_; }
    const std::optional<LuckChart>& chart() const { return chart_; }

    // Loads the window if needed, fills it, plays the click, shows it (not modal) and raises it.
    LuckWindow* showLuck();

    // A chart the chart command has just written into the sheet; the heading
    // is read back from the sheet.
    void chartCast(const ChartValue& chart);
    // The sex of the person in the main window: nothing for a stored text other than 男 or 女.
    void setRecordSex(std::optional<Sex> sex);
    // After the settings were saved: the rounding rule may be another.
    void settingsChanged();

    void cellChanged(Cell cell) override;

signals:
    void printRequested();

private:
    void refill();
    void unload();

    ChartSheet& sheet_;
    LuckWindowHooks hooks_;
    std::optional<LuckChart> chart_;
    std::optional<Sex> recordSex_;
    LuckWindow* window_ = nullptr;
};

}  // namespace kesora::chart_view
