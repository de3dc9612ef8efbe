#pragma once
// The luck window ("大運・年運"): the luck pillars of the chart with the period
// holding today marked, the yearly luck of the period chosen by a click (the
// current one at first) with this year marked, and the five-element picture.
// It reckons from the chart it is given; without the person's sex it asks for
// one and keeps the answer for itself.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "calendar/utc_instant.hpp"
#include "chart/chart_value.hpp"
#include "chart/luck_pillars.hpp"
#include "chart_view/luck_window/luck_window_layout.hpp"
#include "forms/control_layout.hpp"

class QButtonGroup;
class QLabel;

namespace kesora::chart_view {

class ElementPicture;

// A cast chart with its heading as the chart window shows it.
struct LuckChart {
    ChartValue chart;
    std::string name;          // as typed
    std::string birthAsTyped;  // "昭和59年2月5日　0時～1時生まれ"
};

// The window's lines when there is nothing to reckon yet.
inline constexpr std::string_view kLuckNoChart = "命式を表示すると、大運・年運を表示します。";
inline constexpr std::string_view kLuckAskSex = "性別を選ぶと大運を表示します。";
inline constexpr std::string_view kLuckOutOfRange = "この生年月日の大運は計算できません。";

class LuckWindow final : public QWidget {
    Q_OBJECT
public:
    // The day the period and the year to mark are taken from.
    using Today = std::function<calendar::CivilDate()>;
    explicit LuckWindow(Today today, QWidget* parent = nullptr);

    // Shows the luck of `chart` (nothing clears the window) for the record's
    // sex, or for the one chosen here when the record has none, under `rule`.
    // The yearly luck goes back to the period holding today.
    void showLuck(const std::optional<LuckChart>& chart, std::optional<Sex> recordSex, StartAgeRule rule);
    // The sex chosen in this window is for one person only.
    void forgetChosenSex();

    // The yearly luck of period 0..9, as a click on its row (or Enter on its first cell) shows it.
    void selectPeriod(int period);
    std::optional<int> selectedPeriod() const;
    std::optional<int> currentPeriod() const { return current_; }
    const std::optional<LuckPillars>& luck() const { return luck_; }
    // The record's sex, else the one chosen here; nothing while neither is known.
    std::optional<Sex> sexUsed() const;

    QWidget* control(LuckControl id) const { return controls_[id]; }
    const forms::Controls<LuckControl>& controls() const { return controls_; }
    QLabel* label(LuckControl id) const;
    QLabel* periodCell(int row, int column) const;
    QLabel* yearCell(int row, int column) const;
    ElementPicture* elements() const { return elements_; }

signals:
    void printRequested();  // click on the print picture, offered while the window holds a chart
    void unloaded();        // closed by its close box, Esc or a double click on the background

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void recompute();
    void render();
    void renderPeriods();
    void renderYears();
    void showSexChoice();
    // Tab reaches the sex, each period's row and the print picture; Enter or Space presses them, Esc closes.
    void letTheKeyboardIn();

    Today today_;
    forms::Controls<LuckControl> controls_;
    ElementPicture* elements_ = nullptr;
    QButtonGroup* sexes_ = nullptr;
    std::optional<LuckChart> chart_;
    std::optional<Sex> recordSex_;
    std::optional<Sex> chosenSex_;
    StartAgeRule rule_ = StartAgeRule::Exact;
    std::optional<LuckPillars> luck_;
    std::optional<int> current_;
    int selected_ = 0;
};

}  // namespace kesora::chart_view
