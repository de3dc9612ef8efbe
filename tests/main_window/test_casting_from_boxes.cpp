// Casting from the real boxes, keys as a user types them: whatever the boxes
// do with the focus, a list or an input method afterwards, the chart on the
// sheet is the one the command line casts from the same typed texts.
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_host.hpp"
#include "chart_view/health_window/health_window.hpp"
#include "chart_view/health_window/health_window_host.hpp"
#include "chart_view/health_window/show_health_luck.hpp"
#include "shell/database/record_set.hpp"
#include "shell/main_window/main_window.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/qt_strings.hpp"
#include "tests/support/scratch_home.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using kesora::shell::MainWindow;
using kesora::testing::Q;
using kesora::testing::ScriptedBoxes;

namespace {

// How a text reaches a box.
enum class Entry { Keys, Paste, InputMethod };

// The main window wired to a real chart window and health window, as the program does.
struct Program {
    // The scripted message boxes, shared with the chart window host: tests read `shown` to see
    // whether any message appeared, queue `answers` before an action that asks a question, and
    // check `unexpectedQuestions` afterwards.
    ScriptedBoxes boxes;
    chart_view::ChartWindowHost charts{boxes};
    chart_view::HealthWindowHost health;
    // The chartOptions hook returns this member each time it is called, so a test that changes
    // p.options between two casts changes how the second cast is made.
    ChartOptions options{EntryDayRule::CurrentMonth, false};
    // The scratch home names the data folder in the constructor before startUp runs, so the
    // program reads and writes only temporary folders that are removed with the Program.
    testing::ScratchHome home;
    QTemporaryDir programFolder;
    QTemporaryDir currentFolder;
    QTemporaryDir dataFolder;
    // Declared last, so it is destroyed first, before the boxes, hosts and folders it refers to.
    std::unique_ptr<MainWindow> window;

    Program() {
        home.nameDataFolder(dataFolder.path());

        shell::MainWindowHooks hooks;
        hooks.chartOptions = [this] { return options; };
        hooks.showChartWindow = [this] { charts.showChart(); };
        chart_view::HealthLuckHooks healthHooks;
        healthHooks.runChartCommand = [this] { window->runChartCommand(); };
        healthHooks.hideChartWindow = [this] {
            if (charts.window()) charts.window()->hide();
        };
        // healthHooks is captured by value, so the hooks it carries stay valid for every later 健康運
        // click.
        hooks.showHealthLuck = [this, healthHooks] {
            chart_view::ShowHealthLuck(health, charts.sheet(), *window, healthHooks);
        };
        window = std::make_unique<MainWindow>(boxes, charts.sheet(), hooks);
        // A constructor cannot use QVERIFY, so a failed start-up or activation stops the whole run
        // with qFatal instead of failing one test.
        if (!window->startUp(currentFolder.path(), programFolder.path())) qFatal("start-up ended the program");
        window->show();
        // Key clicks go to the focused widget, so the main window must be active before any box is
        // typed into.
        if (!QTest::qWaitForWindowActive(window.get())) qFatal("main window never became active");
    }
    QComboBox* box(const char* name) { return window->controls().objectNamed<QComboBox>(name); }
    QWidget* control(const char* name) { return window->controls().objectNamed(name); }

    // selectAll makes the new text replace whatever the box held, whichever route delivers it.
    void enter(const char* boxName, const QString& text, Entry how = Entry::Keys) {
        QLineEdit* line = box(boxName)->lineEdit();
        line->setFocus();
        line->selectAll();
        switch (how) {
        case Entry::Keys:
            // Each character goes through toLatin1, so the Keys rows carry only ASCII texts;
            // full-width texts arrive by Paste or InputMethod.
            for (const QChar c : text) QTest::keyClick(line, c.toLatin1());
            break;
        case Entry::Paste:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::InputMethod: {
            // The text first arrives as preedit text, then a second event commits it with no
            // preedit left, as an input method does when a word is confirmed.
            QInputMethodEvent composing(text, {});
            QCoreApplication::sendEvent(line, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QCoreApplication::sendEvent(line, &committed);
            break;
        }
        }
    }

    // The chart window takes the focus from the box, as it does on screen.
    void letTheChartWindowTakeTheFocus() {
        // QVERIFY in a void helper marks the test failed and returns from this helper only; the
        // calling test goes on.
        QVERIFY(charts.window());
        QVERIFY(QTest::qWaitForWindowActive(charts.window()));
        // Lets the focus change that follows the activation be delivered before the caller checks
        // which widget has the focus.
        QCoreApplication::processEvents();
    }
};

// The chart the command line casts from the same texts, on a freshly loaded sheet.
ChartSheet ChartCastHeadless(const QString& year, const QString& month, const QString& day, const QString& hour,
                             const ChartOptions& options) {
    // Fills a fake form with the same four texts and runs the command path on a fresh sheet, with
    // its own scripted boxes so its messages never count against the program's boxes.
    testing::FakeForm form;
    form.year = year.toStdString();
    form.month = month.toStdString();
    form.day = day.toStdString();
    form.hour = hour.toStdString();
    ScriptedBoxes quiet;
    ChartSheet sheet;
    RunChartCommand(form, quiet, options, sheet);
    return sheet;
}

// One string per cell with its label number, its text and a hidden mark, so a failed list
// comparison names the cell that differs.
QStringList Cells(const ChartSheet& sheet) {
    QStringList cells;
    for (const Cell label : kAllCells)
        cells << QString("Label%1=%2%3")
                     .arg(LabelNumber(label))
                     .arg(Q(sheet.text(label)), sheet.visible(label) ? "" : " (hidden)");
    return cells;
}

}  // namespace

class TestCastingFromBoxes : public QObject {
    Q_OBJECT
private slots:
    void enterCastsWhatWasTyped_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        // Stored as an int so the column needs no metatype for Entry; the test turns it back with
        // Entry(how).
        QTest::addColumn<int>("how");           // how the last box's text arrives
        QTest::addColumn<QString>("lastBox");   // the box typed into last, where Enter is pressed
        QTest::addColumn<QString>("hourSlot");  // the chart heading's hour; the box keeps what was typed
        // The box's list holds the completed text: it matches an item only after the cast.
        QTest::newRow("hour 9") << "50"
                                << "5"
                                << "5"
                                << "9" << int(Entry::Keys) << "Combo4"
                                << "9時～11時";
        // The expected slots are two-hour spans starting at odd hours: 7:30 falls in 7時～9時, 2 in
        // 1時～3時 and 0 in 24時～1時.
        QTest::newRow("hour 7:30") << "50"
                                   << "5"
                                   << "5"
                                   << "7:30" << int(Entry::Keys) << "Combo4"
                                   << "7時～9時";
        QTest::newRow("hour 2 is 1時～3時, not the first item starting with 2") << "1"
                                                                                << "12"
                                                                                << "31"
                                                                                << "2" << int(Entry::Keys) << "Combo4"
                                                                                << "1時～3時";
        QTest::newRow("hour 0") << "1"
                                << "12"
                                << "31"
                                << "0" << int(Entry::Keys) << "Combo4"
                                << "24時～1時";
        // The pasted day is the full-width ５; the hour is typed as the slot text itself, so the
        // heading shows it unchanged.
        QTest::newRow("full-width day pasted") << "50"
                                               << "5"
                                               << "５"
                                               << "9時～11時" << int(Entry::Paste) << "Combo3"
                                               << "9時～11時";
        QTest::newRow("full-width day from the input method") << "50"
                                                              << "5"
                                                              << "５"
                                                              << "9時～11時" << int(Entry::InputMethod) << "Combo3"
                                                              << "9時～11時";
        QTest::newRow("full-width month from the input method") << "50"
                                                                << "１"
                                                                << "5"
                                                                << "9時～11時" << int(Entry::InputMethod) << "Combo2"
                                                                << "9時～11時";
        // The year box's list holds ４０, so a completion would turn ４ into 40; the cast must use 4.
        QTest::newRow("full-width year ４ is 4, not the list's ４０")
            << "４"
            << "5"
            << "5"
            << "9時～11時" << int(Entry::InputMethod) << "Combo1"
            << "9時～11時";
        QTest::newRow("full-width hour ７：３０ from the input method")
            << "50"
            << "5"
            << "5"
            << "７：３０" << int(Entry::InputMethod) << "Combo4"
            << "7時～9時";
    }
    // The other three boxes are filled first by input method, then the last box by the row's
    // route, so the focus is still in the box where Enter is pressed.
    void enterCastsWhatWasTyped() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(int, how);
        QFETCH(QString, lastBox);
        QFETCH(QString, hourSlot);
        Program p;
        const struct {
            const char* box;
            QString text;
        } typed[] = {{"Combo1", year}, {"Combo2", month}, {"Combo3", day}, {"Combo4", hour}};
        for (const auto& t : typed)
            if (t.box != lastBox) p.enter(t.box, t.text, Entry::InputMethod);
        for (const auto& t : typed)
            if (t.box == lastBox) p.enter(t.box, t.text, Entry(how));
        // Before Enter, every box must still hold exactly what was typed, with no completion
        // changing it.
        for (const auto& t : typed) QCOMPARE(p.box(t.box)->currentText(), t.text);

        QTest::keyClick(p.box(qPrintable(lastBox))->lineEdit(), Qt::Key_Return);
        p.letTheChartWindowTakeTheFocus();
        // After the cast the chart window has the focus, so the box no longer does.
        QVERIFY(!p.box(qPrintable(lastBox))->lineEdit()->hasFocus());

        QVERIFY2(p.charts.sheet().holdsChart(), "the chart window shows the empty-chart mark");
        // The same options go to both casts, so any difference comes from how the boxes handed
        // over their texts.
        QCOMPARE(Cells(p.charts.sheet()), Cells(ChartCastHeadless(year, month, day, hour, p.options)));
        QCOMPARE(p.box("Combo4")->currentText(), hour);
        // The stored record keeps the typed hour, such as 7:30, while the heading on the next line
        // shows the slot, such as 7時～9時.
        QCOMPARE(p.window->records()->field(shell::Field::Hour), hour);
        QCOMPARE(QString::fromStdString(p.charts.sheet().text(Cell::Hour)), hourSlot);
        // No message box may appear on any of these paths.
        QVERIFY(p.boxes.shown.empty());
    }

    // The button and Enter cast the same chart; a second Enter on the same
    // texts keeps it.
    void buttonAndEnterAgree() {
        // Casts first with the 一覧 button, then with Enter on the same texts; the two sheets must
        // match cell by cell.
        Program p;
        for (const auto& [box, text] : {std::pair{"Combo1", "50"}, {"Combo2", "5"}, {"Combo3", "5"}, {"Combo4", "9"}})
            p.enter(box, QString::fromUtf8(text));
        QTest::mouseClick(p.control("itiran"), Qt::LeftButton);
        p.letTheChartWindowTakeTheFocus();
        const QStringList byButton = Cells(p.charts.sheet());
        QVERIFY(p.charts.sheet().holdsChart());

        // The chart window took the focus, so the main window is made active again before the key
        // click.
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        p.box("Combo4")->lineEdit()->setFocus();
        QTest::keyClick(p.box("Combo4")->lineEdit(), Qt::Key_Return);
        p.letTheChartWindowTakeTheFocus();
        QCOMPARE(Cells(p.charts.sheet()), byButton);
    }

    // 健康運 with no chart and an unknown hour: the chart is cast without its
    // hour pillar and the health window shows it.
    void healthLuckForAnUnknownHour_data() {
        QTest::addColumn<QString>("hour");
        QTest::newRow("hour box left empty") << "";
        QTest::newRow("時刻不明 typed") << "時刻不明";
    }
    void healthLuckForAnUnknownHour() {
        QFETCH(QString, hour);
        Program p;
        p.enter("Combo1", "47");
        p.enter("Combo2", "5");
        p.enter("Combo3", "8");
        // In the empty row Combo4 keeps what start-up left in it.
        if (!hour.isEmpty()) p.enter("Combo4", hour, Entry::InputMethod);
        // The chart window host is never opened before this click; the click casts through the
        // runChartCommand hook and then hides the chart window through hideChartWindow.
        QTest::mouseClick(p.control("kenkou"), Qt::LeftButton);
        QVERIFY(p.health.window());
        QVERIFY(p.health.window()->isVisible());
        QVERIFY(p.charts.sheet().holdsChart());
        QVERIFY(!p.charts.window()->isVisible());
        // Whatever was entered, the hour box is empty again after the cast.
        QCOMPARE(p.box("Combo4")->currentText(), QString());  // under its caption 時刻 again
        // The headless cast gets the same hour text, empty or 時刻不明, so both casts leave the hour
        // pillar out in the same way.
        QCOMPARE(Cells(p.charts.sheet()), Cells(ChartCastHeadless("47", "5", "8", hour, p.options)));
        // The health window's day stem label must show the sheet's day stem.
        QCOMPARE(p.health.window()->label(chart_view::TextControl::DayStem)->text(),
                 Q(p.charts.sheet().text(Cell::DayStem)));
        QVERIFY(p.boxes.shown.empty());

        // A second click finds the chart and shows the same window again.
        p.health.window()->hide();
        // The chart already exists, so this click only has to show the hidden window again.
        QTest::mouseClick(p.control("kenkou"), Qt::LeftButton);
        QVERIFY(p.health.window()->isVisible());
    }

    // Once the boxes or the era change, the open chart window shows no chart:
    // neither the old pillars nor the sheet's empty mark, but a line that says
    // what happened; casting again shows the new chart.
    void staleChartIsNotShown_data() {
        // Each row names one action that makes the open chart stale; the test runs it by comparing
        // against these strings.
        QTest::addColumn<QString>("action");
        QTest::newRow("a date box typed") << "year";
        QTest::newRow("新規") << "new";
        QTest::newRow("an era clicked") << "era";
        QTest::newRow("the sample date, Yes") << "prompt";
    }
    void staleChartIsNotShown() {
        QFETCH(QString, action);
        Program p;
        p.enter("Combo1", "50");
        p.enter("Combo2", "5");
        p.enter("Combo3", "5");
        p.enter("Combo4", "9");
        QTest::mouseClick(p.control("itiran"), Qt::LeftButton);
        chart_view::ChartWindow* window = p.charts.window();
        QVERIFY(window && window->isVisible());
        QLabel* line = qobject_cast<QLabel*>(window->control(chart_view::ChartControl::InputChangedLine));
        QVERIFY(line->isHidden());
        const QString yearStem = window->label(Cell::YearStem)->text();
        // Year 50 with these inputs gives 乙, which proves a real chart was on screen before the
        // change.
        QCOMPARE(yearStem, QString("乙"));

        if (action == "year") p.enter("Combo1", "51");
        if (action == "new") QTest::mouseClick(p.control("Command3"), Qt::LeftButton);
        if (action == "era") QTest::mouseClick(p.control("Option3"), Qt::LeftButton, {}, QPoint(5, 5));
        if (action == "prompt") {
            // The answer is queued before the click, since the question is asked during the click.
            p.boxes.answers.push_back(Answer::Yes);
            QTest::mouseClick(p.control("Label1"), Qt::LeftButton);
        }
        QCOMPARE(p.boxes.unexpectedQuestions, 0);
        QVERIFY(window->isVisible());
        for (const Cell cell : kAllCells)
            QVERIFY2(window->label(cell)->text() != "11", qPrintable(window->label(cell)->objectName()));
        // Each of the five cells of all four pillars must be blank, not merely different.
        for (const PillarCells& pillar : {kYearPillar, kMonthPillar, kDayPillar, kHourPillar})
            for (const Cell cell : {pillar.stem, pillar.branch, pillar.hidden, pillar.stemStar, pillar.hiddenStar})
                QCOMPARE(window->label(cell)->text(), QString());
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QString("入力が変わりました。命式表示で新しい命式を出します。"));
        // Printing stays off while no current chart is shown.
        QVERIFY(!window->control(chart_view::ChartControl::PrintButton)->isEnabled());

        // Cast again from what the boxes now hold.
        p.enter("Combo1", "1");
        p.enter("Combo2", "12");
        p.enter("Combo3", "31");
        p.enter("Combo4", "2");
        QTest::mouseClick(p.control("itiran"), Qt::LeftButton);
        QVERIFY(p.charts.sheet().holdsChart());
        // The cast reuses the same chart window rather than opening another.
        QCOMPARE(p.charts.window(), window);
        QVERIFY(line->isHidden());
        QCOMPARE(window->label(Cell::YearStem)->text(), Q(p.charts.sheet().text(Cell::YearStem)));
        QCOMPARE(window->label(Cell::DayStem)->text(), Q(p.charts.sheet().text(Cell::DayStem)));
        QVERIFY(!window->label(Cell::DayStem)->text().isEmpty());
        QVERIFY(window->control(chart_view::ChartControl::PrintButton)->isEnabled());
        // Only the sample-date action, answered Yes, leaves one shown message; the other actions
        // show none.
        QCOMPARE(p.boxes.shown.size(), action == "prompt" ? 1u : 0u);
    }

    // Switching the other pillars' stages off between two people: the second
    // chart shows none of the first person's stars.
    void stagesSwitchedOffShowNoEarlierPerson() {
        Program p;
        // All stages on for the first person, so YearStage has a value, 絶, that could carry over.
        p.options.showAllStages = true;
        for (const auto& [box, text] :
             {std::pair{"Combo1", "50"}, {"Combo2", "5"}, {"Combo3", "5"}, {"Combo4", "9時～11時"}})
            p.enter(box, QString::fromUtf8(text), Entry::InputMethod);
        QTest::mouseClick(p.control("itiran"), Qt::LeftButton);
        QCOMPARE(Q(p.charts.sheet().text(Cell::YearStage)), QString("絶"));

        // Switched off before the second cast; the options hook returns the new value.
        p.options.showAllStages = false;
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        for (const auto& [box, text] :
             {std::pair{"Combo1", "51"}, {"Combo2", "6"}, {"Combo3", "6"}, {"Combo4", "13時～15時"}})
            p.enter(box, QString::fromUtf8(text), Entry::InputMethod);
        QTest::mouseClick(p.control("itiran"), Qt::LeftButton);
        // The headless cast also runs with stages off, so any star text left from the first person
        // would make the lists differ.
        QCOMPARE(Cells(p.charts.sheet()), Cells(ChartCastHeadless("51", "6", "6", "13時～15時", p.options)));
    }
};

// Creates the application object the widgets need and runs every private slot; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestCastingFromBoxes)
#include "test_casting_from_boxes.moc"
