// The chart window's owner: one window at most, loaded on demand, and a
// fresh sheet after the user unloads it.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_host.hpp"
#include "forms/japanese_look.hpp"
#include "tests/chart_window/window_mouse.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using chart_view::ChartWindow;
using chart_view::ChartWindowHost;

namespace {

// Converts a UTF-8 string_view to QString with an explicit length, so the view needs no
// terminating NUL.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Deleting a window that unloads from inside its own event handler waits for the event loop.
void FinishDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Fills the sheet with a chart whose hour is unknown: it hides every hour pillar cell plus Hour
// and BornWord, and marks MonthHiddenStar orange. Later checks use this to see whether visibility
// and colour are reset.
void WriteUnknownHourChart(ChartSheet& sheet) {
    sheet.beginChart();
    sheet.setText(Cell::YearStem, "癸");
    sheet.setText(Cell::DayStem, "戊");
    sheet.setText(Cell::YearSpecial, "・血刃\r\n");
    for (Cell label : kHourPillarCells) sheet.setVisible(label, false);
    sheet.setVisible(Cell::Hour, false);
    sheet.setVisible(Cell::BornWord, false);
    sheet.setColor(Cell::MonthHiddenStar, kMarkOrange);
}

}  // namespace

class TestChartWindowHost : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot, so every window below is built with the same look.
    void initTestCase() { forms::SetUpJapaneseLook(*qApp); }

    // A new host owns an empty sheet and creates no window until showChart is called.
    void nothingIsLoadedAtFirst() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        QVERIFY(!host.window());
        QVERIFY(!host.sheet().holdsChart());
    }

    // The window shows what was already written to the sheet, and it is modeless.
    void showingLoadsTheWindowWithTheSheet() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        host.sheet().beginChart();
        host.sheet().setText(Cell::YearStem, "癸");
        ChartWindow* window = host.showChart();
        QCOMPARE(host.window(), window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->label(Cell::YearStem)->text(), QString("癸"));
    }

    // Counting top-level widgets named "Form11" proves that the second show created no other chart
    // window.
    void aSecondShowReusesTheWindow() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        ChartWindow* first = host.showChart();
        host.sheet().beginChart();
        host.sheet().setText(Cell::DayStem, "戊");
        ChartWindow* second = host.showChart();
        QCOMPARE(second, first);
        QCOMPARE(second->label(Cell::DayStem)->text(), QString("戊"));
        int chartWindows = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) chartWindows += w->objectName() == "Form11";
        QCOMPARE(chartWindows, 1);
    }

    // Each row unloads the window a different way; the test body below is the same for both.
    void unloadingStartsAfresh_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close box";
        QTest::newRow("double click on the background") << "background";
    }
    void unloadingStartsAfresh() {
        QFETCH(QString, how);
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        QSignalSpy unloaded(&host, &ChartWindowHost::unloaded);
        WriteUnknownHourChart(host.sheet());
        QPointer<ChartWindow> first = host.showChart();

        // The point (3, 3) lies on the window background, away from any label, so the double click
        // unloads instead of opening a box.
        if (how == "close box") first->close();
        else testing::DoubleClickAt(first, QPoint(3, 3));

        // The host reacts at once, even though the old window object is only deleted later.
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!host.window());
        QCOMPARE(Q(host.sheet().text(Cell::YearStem)), QString("11"));

        // The next chart may come before the old window is gone; the fresh one must keep listening.
        ChartWindow* fresh = host.showChart();
        // first is a QPointer, so it can still be compared after its window is deleted.
        QVERIFY(fresh != first.data());
        // No chart: empty cells, never the sheet's loaded captions ("11" marks it empty).
        QCOMPARE(fresh->label(Cell::YearStem)->text(), QString());
        QCOMPARE(fresh->label(Cell::YearSpecial)->text(), QString());
        // The fresh window shows the default layout: hour cells visible, Hour and BornWord hidden,
        // and black text.
        for (Cell label : kHourPillarCells) QVERIFY(fresh->label(label)->isVisible());
        for (Cell label : {Cell::Hour, Cell::BornWord}) QVERIFY(fresh->label(label)->isHidden());
        QCOMPARE(fresh->label(Cell::MonthHiddenStar)->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Only after the deferred delete runs does the QPointer become null.
        FinishDeferredDeletes();
        QVERIFY(first.isNull());
        host.sheet().beginChart();
        host.sheet().setText(Cell::DayStem, "甲");
        // The fresh window follows sheet edits without another showChart. The unchanged unloaded
        // count shows that deleting the old window did not unload again.
        QCOMPARE(fresh->label(Cell::DayStem)->text(), QString("甲"));
        QCOMPARE(unloaded.count(), 1);
    }

    // Sheet edits made while the window is hidden must show up on the next showChart, including
    // visibility and colour.
    void sheetChangesBetweenShowsReachTheWindow() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        ChartWindow* window = host.showChart();
        window->hide();
        WriteUnknownHourChart(host.sheet());
        host.showChart();
        QCOMPARE(window->label(Cell::YearStem)->text(), QString("癸"));
        QVERIFY(window->label(Cell::HourSpecial)->isHidden());
        // kMarkOrange, written by WriteUnknownHourChart, shows up in the label as RGB 255, 128, 0.
        QCOMPARE(window->label(Cell::MonthHiddenStar)->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    }

    // In round two the window is a new one created after the close. Each count must equal the
    // round number, so the host does not forward a click twice through a leftover connection.
    void windowRequestsReachTheHostOncePerClick() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        QSignalSpy reading(&host, &ChartWindowHost::principalStarReadingRequested);
        QSignalSpy print(&host, &ChartWindowHost::printRequested);
        QSignalSpy luck(&host, &ChartWindowHost::luckRequested);

        // Also through a window loaded after an unload, and never twice.
        for (int round = 1; round <= 2; ++round) {
            WriteUnknownHourChart(host.sheet());
            host.sheet().setColor(Cell::MonthHiddenStar, kBlack);
            ChartWindow* window = host.showChart();
            testing::ClickAt(window, testing::CentreOf(window->controls().objectNamed("GessiGenmei")));
            testing::ClickAt(window, testing::CentreOf(window->controls().objectNamed("Meisiki_Insatu")));
            testing::ClickAt(window, testing::CentreOf(window->controls().objectNamed("TaiunNenun")));
            QCOMPARE(reading.count(), round);
            QCOMPARE(print.count(), round);
            QCOMPARE(luck.count(), round);
            // The colour was set to black just before the show, so one of the three clicks wrote
            // kMarkOrange back into the sheet.
            QCOMPARE(host.sheet().color(Cell::MonthHiddenStar), kMarkOrange);
            window->close();
            // The closed window is deleted before the next round, so round two's clicks reach only
            // the new window.
            FinishDeferredDeletes();
        }
    }

    // Clicking a special star label opens its box through the ScriptedBoxes passed to the host,
    // which records the text instead of showing it.
    void specialStarBoxesGoThroughTheHostsBoxes() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        host.sheet().beginChart();
        host.sheet().setText(Cell::DaySpecial, "・天乙貴神\r\n");
        ChartWindow* window = host.showChart();
        testing::ClickAt(window, testing::CentreOf(window->label(Cell::DaySpecial)));
        QCOMPARE(boxes.shown.size(), std::size_t{1});
        // The box text is a heading and a blank line, followed by the cell's caption unchanged.
        QCOMPARE(Q(boxes.shown.front().text), QString("＜日柱特殊星＞\r\n\r\n・天乙貴神\r\n"));
    }

    // unload() with no window still emits once and resets the sheet's text, chart flag and cell
    // visibility.
    void unloadWithoutAWindowStillClearsTheChart() {
        testing::ScriptedBoxes boxes;
        ChartWindowHost host(boxes);
        QSignalSpy unloaded(&host, &ChartWindowHost::unloaded);
        WriteUnknownHourChart(host.sheet());
        host.unload();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!host.window());
        QCOMPARE(Q(host.sheet().text(Cell::YearStem)), QString("11"));
        QVERIFY(!host.sheet().holdsChart());
        QVERIFY(host.sheet().visible(Cell::HourSpecial));
    }
};

// QTEST_MAIN creates the QApplication and runs initTestCase before each test slot in declaration
// order.
QTEST_MAIN(TestChartWindowHost)
#include "test_chart_window_host.moc"
