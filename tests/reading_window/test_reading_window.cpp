// The 月支元命 reading window: what it shows for each caption of the month
// pillar's 地星 cell, one window refilled, and the orange mark on that cell
// from the mouse press until the reading window closes.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_host.hpp"
#include "chart_view/reading_window/reading_window.hpp"
#include "chart_view/reading_window/reading_window_host.hpp"
#include "chart_view/reading_window/show_principal_star_reading.hpp"
#include "chart_view/readings/format_reading_text.hpp"
#include "chart_view/readings/reading_texts.hpp"
#include "forms/japanese_look.hpp"
#include "tests/chart_window/window_mouse.hpp"
#include "tests/support/readable_texts.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using chart_view::ChartWindow;
using chart_view::ChartWindowHost;
using chart_view::ReadingWindow;
using chart_view::ReadingWindowHost;

namespace {

// Builds a QString from the view's UTF-8 bytes using its size, so the view needs no terminating
// NUL.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Stored texts break lines with CR LF, but a QPlainTextEdit gives plain text back with LF only.
// Converting here lets a stored text be compared with what the text box holds.
QString Shown(std::string_view stored) { return Q(stored).replace("\r\n", "\n"); }

// Delivers pending deleteLater events for every object. Without this, windows closed with deferred
// deletion would still exist, and a QPointer to them would not yet read null. cleanup runs it
// after each test so one test's windows cannot reach into the next.
void FinishDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts visible top-level widgets with the given object name; each bool adds 0 or 1. The tests
// pass "Form15" for the reading window and "Form11" for the chart window.
int TopLevelWindowsNamed(const char* name) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->objectName() == name && w->isVisible();
    return count;
}

// kOrange is the label text colour expected while the 地星 cell is marked, and kBlackText the colour
// once the mark is cleared.
const QColor kOrange(255, 128, 0);
const QColor kBlackText(Qt::black);

// The chart window with a chart in it, and the reading wired to its picture as in the program.
struct Fixture {
    // Members initialise in declaration order, which matters here: charts is built on boxes, and
    // readings on the sheet that charts owns.
    testing::ScriptedBoxes boxes;
    ChartWindowHost charts{boxes};
    ReadingWindowHost readings{charts.sheet()};
    int clicks = 0;
    // One entry per click callback, recording whether the reading window was already visible when
    // the click was counted.
    QList<bool> readingShownAtClick;

    // Fills the sheet with a two-cell chart whose month 地星 is 偏財. It then connects the picture's
    // request to ShowPrincipalStarReading, as the program does, with a callback that counts and
    // records visibility.
    Fixture() {
        charts.sheet().beginChart();
        charts.sheet().setText(Cell::YearStem, "癸");
        charts.sheet().setText(Cell::MonthHiddenStar, "偏財");
        QObject::connect(&charts, &ChartWindowHost::principalStarReadingRequested, &charts, [this] {
            chart_view::ShowPrincipalStarReading(readings, [this] {
                ++clicks;
                readingShownAtClick << (readings.window() && readings.window()->isVisible());
            });
        });
    }
    ChartWindow* chart() { return charts.showChart(); }
    // The month pillar's picture control, whose centre the mouse tests press, release and click.
    QWidget* picture() { return charts.window()->controls().objectNamed("GessiGenmei"); }
    // Reads the colour the label actually draws with, from its palette, rather than the colour
    // stored in the sheet.
    QColor principalStarColour() {
        return charts.window()->label(Cell::MonthHiddenStar)->palette().color(QPalette::WindowText);
    }
    // Sets the caption and asks for the reading directly, skipping the mouse and the visibility
    // record. Returns the host's current window, which is null if none is open.
    ReadingWindow* read(std::string_view caption) {
        charts.sheet().setText(Cell::MonthHiddenStar, caption);
        chart_view::ShowPrincipalStarReading(readings, [this] { ++clicks; });
        return readings.window();
    }
};

}  // namespace

class TestReadingWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::SetUpJapaneseLook(*qApp); }
    void cleanup() { FinishDeferredDeletes(); }

    void readingForEachCaption_data();
    void readingForEachCaption();
    void everyTextReadsWhole_data();
    void everyTextReadsWhole();
    void aSecondRequestRefillsTheSameWindow();
    void clickSoundsBeforeTheWindowShows();
    void orangeFromPressUntilTheReadingCloses_data();
    void orangeFromPressUntilTheReadingCloses();
    void closingTheReadingAfterTheChartWindowChangesNothing_data();
    void closingTheReadingAfterTheChartWindowChangesNothing();
    void tabWalksTheTextsAndEscapeCloses();
};

void TestReadingWindow::readingForEachCaption_data() {
    QTest::addColumn<QString>("caption");
    // Rows with an empty sentence expect an empty reading box, while the window itself still opens
    // with its headings and introduction.
    QTest::addColumn<QString>("openingSentence");  // empty: no reading

    QTest::newRow("比肩") << "比肩"
                          << "  自尊心が強く、勝ち気で、独立心の旺盛な人です。";
    QTest::newRow("劫財") << "劫財"
                          << "  劫財は、「自我の星」である比肩の兄弟星。";
    QTest::newRow("食神") << "食神"
                          << "  食神は、衣食住を司る星。";
    QTest::newRow("傷官") << "傷官"
                          << "  傷官の人は聡明で、鋭い直感力を持った人です。";
    QTest::newRow("偏財") << "偏財"
                          << "  この星の人は多趣味で多才。";
    QTest::newRow("正財") << "正財"
                          << "  正財の人は、堅実で、細かく気がつく人です。";
    QTest::newRow("偏官") << "偏官"
                          << "  この星の人は、エネルギーに満ちあふれ、意志が強く、実行力のある人です。";
    QTest::newRow("正官")
        << "正官"
        << "  この正官は、もともと官僚を表し、「誠実さが認められて地位を得る」という意味を持っています。";
    QTest::newRow("偏印") << "偏印"
                          << "  頭の回転が速く、機転のきく人です。";
    QTest::newRow("印綬") << "印綬"
                          << "  印綬は、「知恵と学問と名誉」を意味する星。";
    // Only an exact star name finds a reading: blanks are not trimmed, and the placeholder, ****
    // and the empty caption have no entry.
    QTest::newRow("placeholder of a fresh window") << "21"
                                                   << "";
    QTest::newRow("trailing blank") << "比肩 "
                                    << "";
    QTest::newRow("leading blank") << " 印綬"
                                   << "";
    QTest::newRow("day pillar's ****") << "****"
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReadingWindow::readingForEachCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, openingSentence);

    Fixture f;
    f.chart();
    ReadingWindow* window = f.read(caption.toStdString());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());

    // The title, headings and introduction are the same for every caption, including those with no
    // reading.
    QCOMPARE(window->windowTitle(), QString("月支元命"));
    QCOMPARE(window->label(chart_view::TextControl::IntroductionHeading)->text(), QString("月支元命とは"));
    QCOMPARE(window->label(chart_view::TextControl::ReadingHeading)->text(), QString("あなたの特性"));
    QCOMPARE(window->label(chart_view::TextControl::StarName)->text(), caption);
    QCOMPARE(window->textBox(chart_view::TextControl::IntroductionText)->toPlainText(),
             QString("　ここでは、月支元命（日柱地星）より基本特性をみます。\n"
                     "　月支元命は命式の中心となる重要な星です。ここわかる基本特性はすべて根本になる大切な要素です。\n"
                     "　また、その人のだいたいの傾向を素早く知ることにも役立ちます。"));

    const QString reading = window->textBox(chart_view::TextControl::ReadingText)->toPlainText();
    if (openingSentence.isEmpty()) {
        QCOMPARE(reading, QString());
        return;
    }
    // The whole stored text, all its pieces, broken into lines at its paragraph marks.
    const KeyedText* entry = FindExact(ReadingTexts(), caption.toStdString());
    QVERIFY(entry);
    // The reading is the stored entry run through FormatReadingText. Each U+3000 in the stored
    // text starts a new line. For example, a text with three of them shows as four lines, each
    // after the first opening with a half-width space and then U+3000.
    QCOMPARE(reading, Shown(FormatReadingText(entry->Text())));
    const QStringList lines = reading.split('\n');
    QVERIFY(lines.first().startsWith(openingSentence));
    QCOMPARE(lines.size(), Q(entry->Text()).count(QChar(0x3000)) + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) QVERIFY2(lines[i].startsWith(" 　"), qPrintable(lines[i]));
}

// In the IPA fonts the window is drawn with, the introduction, the headings
// and every reading can be read to their end, in the window's laid-out size.
void TestReadingWindow::everyTextReadsWhole_data() {
    QTest::addColumn<QString>("caption");
    // One row for each of the ten star names that have a reading.
    for (const char* star : {"比肩", "劫財", "食神", "傷官", "偏財", "正財", "偏官", "正官", "偏印", "印綬"})
        QTest::newRow(star) << QString::fromUtf8(star);
}

void TestReadingWindow::everyTextReadsWhole() {
    QFETCH(QString, caption);
    Fixture f;
    f.chart();
    ReadingWindow* window = f.read(caption.toStdString());
    // Waits until the window is exposed, so layout and fonts are in place before UnreadableTexts
    // measures what fits.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->textBox(chart_view::TextControl::IntroductionText)->toPlainText().isEmpty());
    QVERIFY(!window->textBox(chart_view::TextControl::ReadingText)->toPlainText().isEmpty());
    const QStringList unreadable = testing::UnreadableTexts(window);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    // The window size and the introduction box rectangle are fixed values. A layout change is
    // therefore caught even when every text would still read whole.
    QCOMPARE(window->size(), forms::PxSize(6240, 3870));
    QCOMPARE(window->textBox(chart_view::TextControl::IntroductionText)->geometry(),
             (forms::Twips{240, 480, 5775, 870}.toPixels()));
}

void TestReadingWindow::aSecondRequestRefillsTheSameWindow() {
    Fixture f;
    f.chart();
    // The QPointer would read null if the first window had been deleted. Getting the same pointer
    // back shows the window was refilled, not recreated. Two reads give two click counts but only
    // one visible Form15.
    QPointer<ReadingWindow> first = f.read("比肩");
    ReadingWindow* second = f.read("印綬");
    QCOMPARE(second, first.data());
    QCOMPARE(second->label(chart_view::TextControl::StarName)->text(), QString("印綬"));
    QVERIFY(second->textBox(chart_view::TextControl::ReadingText)->toPlainText().startsWith("  印綬は、"));
    QCOMPARE(TopLevelWindowsNamed("Form15"), 1);
    QCOMPARE(f.clicks, 2);
}

void TestReadingWindow::clickSoundsBeforeTheWindowShows() {
    Fixture f;
    ChartWindow* chart = f.chart();
    // Goes through the mouse and the connected signal. The recorded {false} shows the click
    // callback ran before the reading window appeared.
    testing::ClickAt(chart, testing::CentreOf(f.picture()));
    QCOMPARE(f.readingShownAtClick, QList<bool>{false});
    QVERIFY(f.readings.window()->isVisible());
    QCOMPARE(f.readings.window()->label(chart_view::TextControl::StarName)->text(), QString("偏財"));
}

void TestReadingWindow::orangeFromPressUntilTheReadingCloses_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("close box") << true;
    QTest::newRow("double click on the background") << false;
}

void TestReadingWindow::orangeFromPressUntilTheReadingCloses() {
    QFETCH(bool, byCloseBox);
    Fixture f;
    ChartWindow* chart = f.chart();

    // Orange at the press, before any reading is open.
    testing::PressAt(chart, testing::CentreOf(f.picture()));
    QVERIFY(!f.readings.window());
    QCOMPARE(f.principalStarColour(), kOrange);
    testing::ReleaseAt(chart, testing::CentreOf(f.picture()));
    QPointer<ReadingWindow> reading = f.readings.window();
    QVERIFY(reading && reading->isVisible());
    QCOMPARE(f.principalStarColour(), kOrange);

    // A second click while the reading is open keeps the mark.
    testing::ClickAt(chart, testing::CentreOf(f.picture()));
    QCOMPARE(f.readings.window(), reading.data());
    QCOMPARE(f.principalStarColour(), kOrange);

    // Whichever way the window closes, both the drawn label and the sheet's stored colour return
    // to black. The host forgets the window at once, while the object itself goes only when
    // deferred deletes are delivered.
    if (byCloseBox) reading->close();
    else testing::DoubleClickAt(reading, QPoint(3, 3));
    QCOMPARE(f.principalStarColour(), kBlackText);
    QCOMPARE(f.charts.sheet().color(Cell::MonthHiddenStar), kBlack);
    QVERIFY(!f.readings.window());
    FinishDeferredDeletes();
    QVERIFY(reading.isNull());
    QVERIFY(chart->isVisible());

    // The next reading loads the window afresh and marks the cell again.
    testing::ClickAt(chart, testing::CentreOf(f.picture()));
    QVERIFY(f.readings.window() && f.readings.window()->isVisible());
    QCOMPARE(f.principalStarColour(), kOrange);
}

void TestReadingWindow::closingTheReadingAfterTheChartWindowChangesNothing_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("close box") << true;
    QTest::newRow("double click on the background") << false;
}

void TestReadingWindow::closingTheReadingAfterTheChartWindowChangesNothing() {
    QFETCH(bool, byCloseBox);
    Fixture f;
    ChartWindow* chart = f.chart();
    testing::ClickAt(chart, testing::CentreOf(f.picture()));
    ReadingWindow* reading = f.readings.window();
    QVERIFY(reading);

    // The chart window closes first. Its deferred deletion is delivered so the host reports no
    // window before the reading is closed.
    chart->close();
    FinishDeferredDeletes();
    QVERIFY(!f.charts.window());

    if (byCloseBox) reading->close();
    else testing::DoubleClickAt(reading, QPoint(3, 3));
    FinishDeferredDeletes();
    QVERIFY(!f.readings.window());
    QVERIFY(!f.charts.window());
    // Neither window may be left visible, so nothing reopens the chart when the reading goes.
    QCOMPARE(TopLevelWindowsNamed("Form11"), 0);
    QCOMPARE(TopLevelWindowsNamed("Form15"), 0);

    // The next window is a fresh one: its 地星 cell black, and empty while no chart is cast.
    ChartWindow* fresh = f.charts.showChart();
    QCOMPARE(fresh->label(Cell::MonthHiddenStar)->palette().color(QPalette::WindowText), kBlackText);
    QVERIFY(!f.charts.sheet().holdsChart());  // unloading the chart window started the sheet afresh
    QCOMPARE(fresh->label(Cell::MonthHiddenStar)->text(), QString());
}

// Tab goes from text to text, top down, and comes round again; Esc closes the window.
void TestReadingWindow::tabWalksTheTextsAndEscapeCloses() {
    // A reading window with no host. It must be active for focus and key clicks to reach it.
    ReadingWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The initial focus followed by two tabs must give Text1, Text2 and Text1 again, showing the
    // order wraps round.
    const QStringList order{"Text1", "Text2"};
    QVERIFY(window.focusWidget());
    QStringList reached{window.focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        reached << window.focusWidget()->objectName();
    }
    QCOMPARE(reached, order + order.mid(0, 1));

    // A single Escape must emit unloaded exactly once and hide the window.
    QSignalSpy unloaded(&window, &ReadingWindow::unloaded);
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestReadingWindow)
#include "test_reading_window.moc"
