// The 健康運 command: casting the chart first when there is none, which
// windows end up in view, the music around the click, and what the health
// window shows for the chart.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

#include "chart/chart_driver.hpp"
#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_host.hpp"
#include "chart_view/health/health_lookup.hpp"
#include "chart_view/health_window/health_window.hpp"
#include "chart_view/health_window/health_window_host.hpp"
#include "chart_view/health_window/show_health_luck.hpp"
#include "engine/cycle.hpp"
#include "forms/japanese_look.hpp"
#include "stars/ten_god.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/readable_texts.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using chart_view::ChartWindowHost;
using chart_view::HealthWindow;
using chart_view::HealthWindowHost;
using testing::RecordedMessage;

namespace {

// Builds the QString from the view's pointer and explicit length, so a view that is not
// null-terminated converts whole. The tests use it to compare engine strings with widget text.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Runs pending deleteLater calls at once. Windows closed in one test are then destroyed before the
// next, and a QPointer to a closed window becomes null.
void FinishDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The expected Introduction label. paths checks it in every row, even where nothing is in view,
// because ShowHealthLuck always leaves a window behind in those rows.
const QString kIntroduction =
    "　ここでは、月支元命（元命）と日柱天干（日主）により、かかりやすい病気の傾向と生活のする上での注意点についてみます。\n"
    "元命と日主のどちらを優先して考えるというのはありませんが、重複して存在する病気については特に注意してください。\n"
    "また、いくら心配がないといっても普通に生活している上での話しで、悪い条件が重なった過度の場合はその例ではありません。";

// The main window's side: its boxes, its chart command, the click and the tune.
struct Fixture {
    // The boxes both record each message shown, read back by messages(), and hand out the answers
    // a row queues. paths also requires unexpectedQuestions to stay 0.
    testing::ScriptedBoxes boxes;
    // The chart host is built on the boxes, so it must be declared after them; members are
    // constructed in declaration order.
    ChartWindowHost charts{boxes};
    HealthWindowHost health;
    testing::FakeForm form;
    // Hook calls in the order they happen. paths compares this list with rows such as click alone,
    // or stop, click, play.
    QStringList events;
    // Filled in the constructor; ShowHealthLuck calls these hooks in place of the main window's
    // own actions.
    chart_view::HealthLuckHooks hooks;

    Fixture() {
        form.name = "山田花子";
        form.year = "50";
        form.month = "5";
        form.day = "5";
        form.hour = "7時～9時";
        // Stands in for the chart command. It casts into the chart sheet, records a click only
        // when the cast succeeds, then shows the chart window. A refused cast or a No answer
        // therefore leaves events empty, as the refused rows expect.
        hooks.runChartCommand = [this] {
            if (!RunChartCommand(form, boxes, ChartOptions{}, charts.sheet())) return;
            events << "click";
            charts.showChart();
        };
        // Hides the chart window only if one exists. The no-chart-yet rows expect it hidden once
        // the health window is up.
        hooks.hideChartWindow = [this] {
            if (charts.window()) charts.window()->hide();
        };
        hooks.playClickSound = [this] { events << "click"; };
        hooks.stopMusic = [this] { events << "stop"; };
        hooks.playMusic = [this] { events << "play"; };
    }
    // Returns whatever window the host holds after the call; the caller checks it for null.
    HealthWindow* showHealthLuck() {
        chart_view::ShowHealthLuck(health, charts.sheet(), form, hooks);
        return health.window();
    }
    // In view means created and visible; a hidden window does not count.
    bool chartInView() const { return charts.window() && charts.window()->isVisible(); }
    bool healthInView() const { return health.window() && health.window()->isVisible(); }
    QStringList messages() const {
        QStringList seen;
        for (const RecordedMessage& m : boxes.shown) seen << Q(m.text);
        return seen;
    }
    // Starts a fresh chart on the sheet and fills only the year stem, day stem and month hidden
    // star. The health window's two captions come from the day stem and the month hidden star.
    void writeChart(std::string_view dayStem, std::string_view principalStar) {
        charts.sheet().beginChart();
        charts.sheet().setText(Cell::YearStem, "乙");
        charts.sheet().setText(Cell::DayStem, dayStem);
        charts.sheet().setText(Cell::MonthHiddenStar, principalStar);
    }
};

}  // namespace

class TestHealthWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::SetUpJapaneseLook(*qApp); }
    // Finishes deletions left by a test, so the next test's count of top-level widgets starts
    // clean.
    void cleanup() { FinishDeferredDeletes(); }

    void paths_data();
    void paths();
    void exampleChartShowsTheExampleTexts();
    void captionsAreTrimmedAndUnknownOnesKeepTheText();
    void oneWindowRefilledThenClosed();
    void everyTextReadsWhole_data();
    void everyTextReadsWhole();
    void tabWalksTheTextsAndEscapeCloses();
};

// Each row gives: whether a chart exists first, the year and hour typed, the answers queued, the
// messages and hook events expected, which windows end in view, the hour box afterwards, and the
// expected captions.
void TestHealthWindow::paths_data() {
    QTest::addColumn<bool>("chartBefore");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("healthShown");
    QTest::addColumn<bool>("chartShown");
    QTest::addColumn<QString>("hourAfter");
    QTest::addColumn<QString>("dayStem");
    QTest::addColumn<QString>("principalStar");

    const QStringList none;
    const QStringList chartClick{"click"};
    const QList<Answer> noAnswers;
    QTest::newRow("no chart yet, valid data: cast, chart window hidden again")
        << false << "50"
        << "7時～9時" << noAnswers << none << chartClick << true << false << "7時～9時"
        << "辛"
        << "印綬";
    QTest::newRow("no chart yet, typed hour kept as typed")
        << false << "50"
        << "7:30" << noAnswers << none << chartClick << true << false << "7:30"
        << "辛"
        << "印綬";
    // The hour typed here is expected back as an empty box, since hourAfter is empty.
    QTest::newRow("no chart yet, hour 時刻: cast without hour, box emptied to show its caption")
        << false << "50"
        << "時刻" << noAnswers << none << chartClick << true << false << ""
        << "辛"
        << "印綬";
    // Year 70 makes the driver ask kShowaQuestion. Answering No leaves nothing in view, so paths
    // stops before the captions.
    QTest::newRow("No to the driver's question: nothing in view")
        << false << "70"
        << "7時～9時" << QList<Answer>{Answer::No} << QStringList{Q(kShowaQuestion)} << none << false << false
        << "7時～9時"
        << ""
        << "";
    QTest::newRow("Yes to the driver's question: cast and shown")
        << false << "70"
        << "7時～9時" << QList<Answer>{Answer::Yes} << QStringList{Q(kShowaQuestion)} << chartClick << true << false
        << "7時～9時"
        << "丙"
        << "食神";
    QTest::newRow("year missing: refused, nothing in view")
        << false << ""
        << "7時～9時" << noAnswers << QStringList{Q(kDataMissing)} << none << false << false << "7時～9時"
        << ""
        << "";
    QTest::newRow("hour box empty: cast without hour, box still empty")
        << false << "50"
        << "" << noAnswers << none << chartClick << true << false << ""
        << "辛"
        << "印綬";
    // With a chart already cast, the events are stop, click, play, and the chart window stays
    // visible.
    QTest::newRow("chart present: tune paused around the click, chart window stays")
        << true << "50"
        << "7時～9時" << noAnswers << none << QStringList{"stop", "click", "play"} << true << true << "7時～9時"
        << "辛"
        << "印綬";
}

void TestHealthWindow::paths() {
    QFETCH(bool, chartBefore);
    QFETCH(QString, year);
    QFETCH(QString, hour);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, events);
    QFETCH(bool, healthShown);
    QFETCH(bool, chartShown);
    QFETCH(QString, hourAfter);
    QFETCH(QString, dayStem);
    QFETCH(QString, principalStar);

    Fixture f;
    if (chartBefore) {
        // Casts once through the hook so a chart exists, then clears events. Only the calls made
        // by ShowHealthLuck are then compared.
        f.hooks.runChartCommand();
        f.events.clear();
        QVERIFY(f.chartInView());
    }
    // The row's year and hour replace the constructor's values before the command runs.
    f.form.year = year.toStdString();
    f.form.hour = hour.toStdString();
    for (Answer a : answers) f.boxes.answers.push_back(a);

    HealthWindow* window = f.showHealthLuck();

    QCOMPARE(f.messages(), messages);
    QCOMPARE(f.boxes.unexpectedQuestions, 0);
    QCOMPARE(f.events, events);
    QCOMPARE(f.healthInView(), healthShown);
    QCOMPARE(f.chartInView(), chartShown);
    QCOMPARE(Q(f.form.hour), hourAfter);
    QVERIFY(window);
    QVERIFY(!window->isModal());
    QCOMPARE(window->label(chart_view::TextControl::Introduction)->text(), kIntroduction);
    // Captions and texts are checked only when the window is in view, because the refused rows
    // fill nothing.
    if (!healthShown) return;

    QCOMPARE(window->label(chart_view::TextControl::DayStem)->text(), dayStem);
    QCOMPARE(window->label(chart_view::TextControl::PrincipalStar)->text(), principalStar);
    // Dereferences the lookup's result, so each row's stem and star must be ones the lookup knows.
    QCOMPARE(window->textBox(chart_view::TextControl::DayStemText)->toPlainText(),
             Q(*HealthTextForStem(dayStem.toStdString())));
    QCOMPARE(window->textBox(chart_view::TextControl::PrincipalStarText)->toPlainText(),
             Q(*HealthTextForStar(principalStar.toStdString())));
}

void TestHealthWindow::exampleChartShowsTheExampleTexts() {
    Fixture f;
    // Writes the chart straight into the sheet, without the chart command.
    f.writeChart("甲", "比肩");
    HealthWindow* window = f.showHealthLuck();
    QVERIFY(f.healthInView());
    QCOMPARE(window->windowTitle(), QString("健康運"));
    QCOMPARE(window->label(chart_view::TextControl::DayStem)->text(), QString("甲"));
    QCOMPARE(window->label(chart_view::TextControl::PrincipalStar)->text(), QString("比肩"));
    // Each text as one run: the pieces joined, no line added.
    QCOMPARE(
        window->textBox(chart_view::TextControl::DayStemText)->toPlainText(),
        QString(
            "　頭の病気やケガに注意が必要です。頭痛、頭重などの持病がある人が多いです。"
            "甲が大運歳運ともに衰運にめぐり、それに加えて印綬も衰運にめぐる場合は、神経衰弱や脳腫瘍などの病気の危険があります。"
            "また、むち打症のなどの危険もあり衰運の年は交通事故などにも注意が必要。"
            "　しかし､他柱に己があって甲己の干合になる人には頭の病気がありません｡ "));
    QCOMPARE(
        window->textBox(chart_view::TextControl::PrincipalStarText)->toPlainText(),
        QString(
            "　健康面では恵まれていますが青年期の苦節が晩年に悪影響を及ぼすことが多く、過労による無理が出てきます。"
            "病気や事故によるケガなど外科に縁が多いのがこの星の特徴で、内科の病でも手術をするようになります。"
            "無茶をしなようにしてください。"
            "　命式に偏財があると、病は長びく傾向があります。正官があって傷官を伴うとケガや第三者に体を傷つけられる危険が出ます。"));
}

void TestHealthWindow::captionsAreTrimmedAndUnknownOnesKeepTheText() {
    Fixture f;
    // Padded captions must show trimmed and still find their texts.
    f.writeChart(" 甲 ", "比肩 ");
    HealthWindow* window = f.showHealthLuck();
    QCOMPARE(window->label(chart_view::TextControl::DayStem)->text(), QString("甲"));
    QCOMPARE(window->label(chart_view::TextControl::PrincipalStar)->text(), QString("比肩"));
    const QString byStem = window->textBox(chart_view::TextControl::DayStemText)->toPlainText();
    const QString byStar = window->textBox(chart_view::TextControl::PrincipalStarText)->toPlainText();
    QVERIFY(byStem.startsWith("　頭の病気やケガに注意が必要です。"));
    QVERIFY(byStar.startsWith("　健康面では恵まれていますが"));

    // Captions that name no stem or star: shown as they are, the texts stay.
    f.writeChart("****", "21");
    // The second request returns the same window, refilled in place rather than replaced.
    QCOMPARE(f.showHealthLuck(), window);
    QCOMPARE(window->label(chart_view::TextControl::DayStem)->text(), QString("****"));
    QCOMPARE(window->label(chart_view::TextControl::PrincipalStar)->text(), QString("21"));
    QCOMPARE(window->textBox(chart_view::TextControl::DayStemText)->toPlainText(), byStem);
    QCOMPARE(window->textBox(chart_view::TextControl::PrincipalStarText)->toPlainText(), byStar);
}

void TestHealthWindow::oneWindowRefilledThenClosed() {
    Fixture f;
    f.writeChart("甲", "比肩");
    // QPointer lets the test see when the window object is actually deleted after closing.
    QPointer<HealthWindow> first = f.showHealthLuck();
    f.writeChart("癸", "印綬");
    QCOMPARE(f.showHealthLuck(), first.data());
    QCOMPARE(first->label(chart_view::TextControl::DayStem)->text(), QString("癸"));
    QVERIFY(first->textBox(chart_view::TextControl::DayStemText)->toPlainText().startsWith("　癸の人は"));
    int healthWindows = 0;
    // Counts top-level widgets named Form20, to confirm that two requests made only one health
    // window.
    for (QWidget* w : QApplication::topLevelWidgets()) healthWindows += w->objectName() == "Form20";
    QCOMPARE(healthWindows, 1);

    // The close box unloads it; the next request loads it afresh, its texts empty until filled.
    first->close();
    QVERIFY(!f.health.window());
    FinishDeferredDeletes();
    QVERIFY(first.isNull());
    f.writeChart("****", "21");
    // The fresh window has no earlier texts, so unknown captions leave both text boxes empty.
    HealthWindow* fresh = f.showHealthLuck();
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->textBox(chart_view::TextControl::DayStemText)->toPlainText(), QString());
    QCOMPARE(fresh->textBox(chart_view::TextControl::PrincipalStarText)->toPlainText(), QString());
}

// Tab goes from text to text, top down, and comes round again; Esc closes the window.
void TestHealthWindow::tabWalksTheTextsAndEscapeCloses() {
    // A window built on its own, without a host or a chart.
    HealthWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus must start on Text2. Two Tab presses reach Text1, then wrap back, so reached reads
    // Text2, Text1, Text2.
    const QStringList order{"Text2", "Text1"};
    QVERIFY(window.focusWidget());
    QStringList reached{window.focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        reached << window.focusWidget()->objectName();
    }
    QCOMPARE(reached, order + order.mid(0, 1));

    // Escape must emit unloaded exactly once and leave the window hidden.
    QSignalSpy unloaded(&window, &HealthWindow::unloaded);
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!window.isVisible());
}

// QTEST_MAIN supplies main and the QApplication. The slot defined below it is still a declared
// member, so defining it after the macro works.
QTEST_MAIN(TestHealthWindow)

// In the IPA fonts the window is drawn with, every text can be read to its
// end: the introduction, the headings and both readings, for every stem and star.
void TestHealthWindow::everyTextReadsWhole_data() {
    QTest::addColumn<QString>("dayStem");
    QTest::addColumn<QString>("principalStar");
    // Each row pairs the stem and star at the same index, and the row is named by the two joined.
    for (std::size_t i = 0; i < kStems.size(); ++i) {
        const QString stem = Q(kStems[i]);
        const QString star = Q(kTenGodStars[i]);
        QTest::newRow(qPrintable(stem + star)) << stem << star;
    }
}

void TestHealthWindow::everyTextReadsWhole() {
    QFETCH(QString, dayStem);
    QFETCH(QString, principalStar);
    Fixture f;
    f.writeChart(dayStem.toStdString(), principalStar.toStdString());
    HealthWindow* window = f.showHealthLuck();
    // Waits for exposure so layout and fonts are applied before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The size is taken before UnreadableTexts runs and compared after, so checking readability
    // must not resize the window.
    const QSize laidOut = window->size();
    QCOMPARE(window->textBox(chart_view::TextControl::DayStemText)->toPlainText(),
             Q(*HealthTextForStem(dayStem.toStdString())));
    const QStringList unreadable = testing::UnreadableTexts(window);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    QCOMPARE(window->size(), laidOut);
    // The introduction keeps its place and size on the window.
    const QLabel* introduction = window->label(chart_view::TextControl::Introduction);
    // Walks up from the label to its ancestor directly under the window. That ancestor's
    // rectangle, in window coordinates, must equal the fixed twips rectangle converted to pixels.
    const QWidget* box = introduction;
    while (box->parentWidget() != window) box = box->parentWidget();
    QCOMPARE(QRect(box->mapTo(window, QPoint()), box->size()), (forms::Twips{600, 840, 5655, 1215}.toPixels()));
}

#include "test_health_window.moc"
