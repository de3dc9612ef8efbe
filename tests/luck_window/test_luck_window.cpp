// The luck window: its cells against the engine for worked charts, the
// period and year of today marked by a fixed clock, a clicked period's years,
// following the chart sheet, asking for an unknown sex, the rounding rule of
// the settings, the five-element picture, and printing on one page.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <string>

#include "chart/chart_driver.hpp"
#include "chart/element_balance.hpp"
#include "chart/yearly_luck.hpp"
#include "chart_view/luck_window/element_picture.hpp"
#include "chart_view/luck_window/luck_window.hpp"
#include "chart_view/luck_window/luck_window_host.hpp"
#include "chart_view/luck_window/luck_window_layout.hpp"
#include "chart_view/luck_window/print_luck_window.hpp"
#include "chart_view/printing/print_messages.hpp"
#include "forms/japanese_look.hpp"
#include "stars/ten_god.hpp"
#include "stars/twelve_stage.hpp"
#include "tests/printing/page_image.hpp"
#include "tests/printing/print_fakes.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using namespace kesora::testing;
using chart_view::LuckWindow;
using chart_view::LuckWindowHost;

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A birth as typed into the main window's boxes.
struct Birth {
    Era era;
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    EntryDayRule rule = EntryDayRule::CurrentMonth;
};

}  // namespace

Q_DECLARE_METATYPE(Birth)

namespace {

// 1984-02-05 0:30 under the instant rule: 甲子年 丙寅月, a yang year. A man
// counts forward to 啓蟄 1984-03-05 18:24: 9 years 10 months 29 days.
const Birth kYangYear{Era::Seireki, "1984", "2", "5", "0:30", EntryDayRule::AtInstant};
// 1985-06-15: 乙丑年 壬午月 (芒種 fell on June 6), a yin year.
const Birth kYinYear{Era::Seireki, "1985", "6", "15", "7時～9時"};
const Birth kYinYearNoHour{Era::Seireki, "1985", "6", "15", "時刻不明"};
// 2021-02-03 23:50 under 当月に含める: 辛丑年 庚寅月, though 立春 came at
// 23:58:48 that day. A man of the yin year counts back to that 立春: no time.
const Birth kBeforeTermOnItsDay{Era::Seireki, "2021", "2", "3", "23:50"};

QString PillarName(const Pillar& p) {
    return Q(kStems[static_cast<std::size_t>(p.stem)]) + Q(kBranches[static_cast<std::size_t>(p.branch)]);
}
QString Star(int star) { return Q(kTenGodStars[static_cast<std::size_t>(star)]); }
QString StageName(int stage) { return Q(kTwelveStages[static_cast<std::size_t>(stage)]); }

bool Highlighted(const QLabel* cell) {
    return cell->autoFillBackground() && cell->palette().color(QPalette::Window) == chart_view::kTodayBackground;
}
QColor TextColour(const QLabel* cell) { return cell->palette().color(QPalette::WindowText); }

// The chart window's sheet and the luck window's owner, with a clock and a
// rounding rule the test sets.
struct Fixture {
    ScriptedBoxes boxes;
    ChartSheet sheet;
    calendar::CivilDate today{2024, 6, 15};
    StartAgeRule rule = StartAgeRule::Exact;
    LuckWindowHost host{sheet, {[this] { return rule; }, [this] { return today; }, {}}};

    // Casts as the main window's chart command does, and tells the host.
    ChartValue cast(const Birth& birth, const char* name = "山田太郎") {
        FakeForm form;
        form.name = name;
        form.era = birth.era;
        form.year = birth.year;
        form.month = birth.month;
        form.day = birth.day;
        form.hour = birth.hour;
        std::optional<ChartValue> chart;
        ChartOptions options;
        options.entryDayRule = birth.rule;
        if (!RunChartCommand(form, boxes, options, sheet, &chart) || !chart) qFatal("no chart cast");
        host.chartCast(*chart);
        return *chart;
    }
    LuckWindow* window() { return host.window(); }
    QString text(chart_view::LuckControl label) { return window()->label(label)->text(); }
    QString firstPillar() { return window()->periodCell(0, 2)->text(); }
};

LuckPillars EngineLuck(const ChartValue& chart, Sex sex, StartAgeRule rule = StartAgeRule::Exact) {
    const auto luck = ComputeLuckPillars(chart, sex, rule);
    if (!luck) qFatal("the engine computed no luck pillars");
    return *luck;
}

}  // namespace

class TestLuckWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::SetUpJapaneseLook(*qApp); }

    void cellsFollowTheEngine_data();
    void cellsFollowTheEngine();
    void todayIsMarked_data();
    void todayIsMarked();
    void clickedPeriodShowsItsYears();
    void followsTheChartSheet();
    void unknownSexIsAskedFor();
    void roundingRuleOfTheSettings();
    void startAgeOfNoTimeIsExplained();
    void elementPictureDrawsTheBalance();
    void printsOnOnePage();
    void printQuestionAnsweredNo();
    void emptyWindowOffersNoPrinting();
    void tabWalksTheWindow_data();
    void tabWalksTheWindow();
    void keysPressWhatHasTheFocus();
    void escapeClosesTheWindow();
};

void TestLuckWindow::cellsFollowTheEngine_data() {
    QTest::addColumn<Birth>("birth");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("first");  // worked out by hand from the month pillar
    QTest::addColumn<QString>("birthTime");
    QTest::newRow("man, yang year: forward from 丙寅") << kYangYear << int(Sex::Male) << "順行"
                                                       << "丁卯"
                                                       << "入力された時刻";
    QTest::newRow("woman, yang year: backward from 丙寅") << kYangYear << int(Sex::Female) << "逆行"
                                                          << "乙丑"
                                                          << "入力された時刻";
    QTest::newRow("man, yin year: backward from 壬午") << kYinYear << int(Sex::Male) << "逆行"
                                                       << "辛巳"
                                                       << "時間帯の中央";
    QTest::newRow("woman, yin year: forward from 壬午") << kYinYear << int(Sex::Female) << "順行"
                                                        << "癸未"
                                                        << "時間帯の中央";
    QTest::newRow("woman, yin year, unknown hour") << kYinYearNoHour << int(Sex::Female) << "順行"
                                                   << "癸未"
                                                   << "時刻不明のため正午";
}

void TestLuckWindow::cellsFollowTheEngine() {
    QFETCH(Birth, birth);
    QFETCH(int, sex);
    QFETCH(QString, direction);
    QFETCH(QString, first);
    QFETCH(QString, birthTime);
    Fixture f;
    f.host.setRecordSex(Sex(sex));
    const ChartValue chart = f.cast(birth);
    LuckWindow* w = f.host.showLuck();
    const LuckPillars luck = EngineLuck(chart, Sex(sex));

    QCOMPARE(f.text(chart_view::LuckControl::Name), QString("山田太郎"));
    QVERIFY2(f.text(chart_view::LuckControl::Birth)
                 .startsWith(QString("西暦%1年%2月%3日").arg(birth.year, birth.month, birth.day)),
             qPrintable(f.text(chart_view::LuckControl::Birth)));
    const QString summary = f.text(chart_view::LuckControl::Summary);
    QVERIFY2(summary.startsWith((sex == int(Sex::Male) ? "男性　" : "女性　") + direction + "　立運 "),
             qPrintable(summary));
    QVERIFY2(
        summary.contains(
            QString("立運 %1歳%2ヶ月%3日").arg(luck.startAge.years).arg(luck.startAge.months).arg(luck.startAge.days)),
        qPrintable(summary));
    QVERIFY2(f.text(chart_view::LuckControl::BirthTime).startsWith("生まれた時刻: " + birthTime + "　数えた節: "),
             qPrintable(f.text(chart_view::LuckControl::BirthTime)));
    QCOMPARE(f.text(chart_view::LuckControl::PeriodsHeading), "大運（" + direction + "）");
    QCOMPARE(f.firstPillar(), first);

    for (int row = 0; row < kLuckPeriodCount; ++row) {
        const LuckPeriod& p = luck.periods[static_cast<std::size_t>(row)];
        const QStringList expected{QString("%1～%2歳").arg(p.fromAge).arg(p.toAge),
                                   QString("%1～%2").arg(p.fromYear).arg(p.toYear),
                                   PillarName(p.pillar),
                                   Star(p.stemStar),
                                   Star(p.hiddenStemStar),
                                   StageName(p.stage)};
        QStringList shown;
        for (int column = 0; column < chart_view::kPeriodColumns; ++column) shown << w->periodCell(row, column)->text();
        QCOMPARE(shown, expected);
    }
    // Ten periods of ten years, one after the other.
    QCOMPARE(w->periodCell(9, 0)->text(),
             QString("%1～%2歳").arg(luck.startAge.years + 90).arg(luck.startAge.years + 99));

    const int period = w->selectedPeriod().value_or(-1);
    QCOMPARE(period, LuckPeriodContaining(luck, f.today).value_or(0));
    const auto years = YearlyLuckOf(luck, period, chart.day.pillar.stem);
    for (int row = 0; row < kYearsPerLuckPeriod; ++row) {
        const LuckYear& y = years[static_cast<std::size_t>(row)];
        QCOMPARE(w->yearCell(row, 0)->text(), QString::number(y.westernYear));
        QVERIFY2(w->yearCell(row, 1)->text().startsWith(Q(EraName(y.era))), qPrintable(w->yearCell(row, 1)->text()));
        QCOMPARE(w->yearCell(row, 2)->text(), QString("%1歳").arg(y.westernYear - std::stoll(birth.year)));
        QCOMPARE(w->yearCell(row, 3)->text(), PillarName(y.pillar));
        QCOMPARE(w->yearCell(row, 4)->text(), Star(y.stemStar));
        QCOMPARE(w->yearCell(row, 5)->text(), StageName(y.stage));
    }
    const LuckPeriod& shown = luck.periods[static_cast<std::size_t>(period)];
    QCOMPARE(f.text(chart_view::LuckControl::YearsHeading),
             QString("年運（%1～%2歳の大運 %3）").arg(shown.fromAge).arg(shown.toAge).arg(PillarName(shown.pillar)));
    QVERIFY(f.boxes.shown.empty());
}

// The man of 1984 starts his first period in January 1994, at 9: the fourth
// holds 2024 to 2033, the ages 39 to 48.
void TestLuckWindow::todayIsMarked_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("period");   // -1: no period holds today
    QTest::addColumn<int>("yearRow");  // -1: this year is not listed
    QTest::addColumn<int>("firstYearListed");
    QTest::newRow("before the first period") << QDate(1990, 1, 1) << -1 << -1 << 1994;
    QTest::newRow("first year of the fourth period") << QDate(2024, 6, 15) << 3 << 0 << 2024;
    QTest::newRow("eighth year of the fourth period") << QDate(2031, 3, 1) << 3 << 7 << 2024;
    QTest::newRow("second period") << QDate(2005, 12, 31) << 1 << 1 << 2004;
    QTest::newRow("after the last period") << QDate(2095, 1, 10) << -1 << -1 << 1994;
}

void TestLuckWindow::todayIsMarked() {
    QFETCH(QDate, today);
    QFETCH(int, period);
    QFETCH(int, yearRow);
    QFETCH(int, firstYearListed);
    Fixture f;
    f.today = {today.year(), today.month(), today.day()};
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QCOMPARE(w->currentPeriod().value_or(-1), period);
    for (int row = 0; row < kLuckPeriodCount; ++row)
        for (int column = 0; column < chart_view::kPeriodColumns; ++column)
            QCOMPARE(Highlighted(w->periodCell(row, column)), row == period);
    QCOMPARE(w->yearCell(0, 0)->text(), QString::number(firstYearListed));
    for (int row = 0; row < kYearsPerLuckPeriod; ++row)
        for (int column = 0; column < chart_view::kYearColumns; ++column)
            QCOMPARE(Highlighted(w->yearCell(row, column)), row == yearRow);
    if (yearRow >= 0) QCOMPARE(w->yearCell(yearRow, 0)->text(), QString::number(today.year()));
}

void TestLuckWindow::clickedPeriodShowsItsYears() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->selectedPeriod(), std::optional(3));
    QTest::mouseClick(w->periodCell(5, 2), Qt::LeftButton);
    QCOMPARE(w->selectedPeriod(), std::optional(5));
    QCOMPARE(w->yearCell(0, 0)->text(), QString("2044"));
    QCOMPARE(w->yearCell(9, 0)->text(), QString("2053"));
    QCOMPARE(w->yearCell(0, 2)->text(), QString("60歳"));
    QVERIFY2(f.text(chart_view::LuckControl::YearsHeading).startsWith("年運（59～68歳の大運 "),
             qPrintable(f.text(chart_view::LuckControl::YearsHeading)));
    // The clicked period is marked in orange; today's period keeps its yellow.
    for (int column = 0; column < chart_view::kPeriodColumns; ++column) {
        QCOMPARE(TextColour(w->periodCell(5, column)), QColor(255, 128, 0));
        QCOMPARE(TextColour(w->periodCell(3, column)), QColor(Qt::black));
        QVERIFY(Highlighted(w->periodCell(3, column)));
        QVERIFY(!Highlighted(w->periodCell(5, column)));
    }
    // No year of 2044–2053 is this year.
    for (int row = 0; row < kYearsPerLuckPeriod; ++row) QVERIFY(!Highlighted(w->yearCell(row, 0)));
}

void TestLuckWindow::followsTheChartSheet() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    // Cast before the window is first loaded: it opens on that chart.
    f.cast(kYangYear, "一人目");
    LuckWindow* w = f.host.showLuck();
    QCOMPARE(f.firstPillar(), QString("丁卯"));
    QCOMPARE(f.text(chart_view::LuckControl::Name), QString("一人目"));

    // A new chart refills the open window.
    f.cast(kYinYear, "二人目");
    QCOMPARE(f.host.window(), w);
    QCOMPARE(f.firstPillar(), QString("辛巳"));
    QCOMPARE(f.text(chart_view::LuckControl::Name), QString("二人目"));
    QVERIFY(f.text(chart_view::LuckControl::Birth).startsWith("西暦1985年6月15日"));

    // The boxes changed: the chart window's sheet holds no chart, and the luck window clears.
    f.sheet.markEmpty();
    QCOMPARE(f.firstPillar(), QString());
    QCOMPARE(f.text(chart_view::LuckControl::Name), QString());
    QCOMPARE(f.text(chart_view::LuckControl::Summary), Q(chart_view::kLuckNoChart));
    QCOMPARE(f.text(chart_view::LuckControl::BirthTime), QString());
    QCOMPARE(w->yearCell(0, 0)->text(), QString());
    QVERIFY(!w->elements()->balance());
    QVERIFY(!w->luck());
    for (QRadioButton* option : w->findChildren<QRadioButton*>()) QVERIFY(!option->isEnabled());

    // Cast again, then the chart window unloaded: its sheet starts afresh, empty.
    f.cast(kYinYear);
    QCOMPARE(f.firstPillar(), QString("辛巳"));
    f.sheet.reset();
    QCOMPARE(f.firstPillar(), QString());
    // Shown again later, the window stays empty until the next chart.
    f.host.showLuck();
    QCOMPARE(f.firstPillar(), QString());
    f.cast(kYangYear);
    QCOMPARE(f.firstPillar(), QString("丁卯"));
}

void TestLuckWindow::unknownSexIsAskedFor() {
    Fixture f;
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    auto* male = w->findChild<QRadioButton*>("Option1");
    auto* female = w->findChild<QRadioButton*>("Option2");
    QVERIFY(male && female);
    QCOMPARE(f.text(chart_view::LuckControl::Summary), Q(chart_view::kLuckAskSex));
    QVERIFY(male->isEnabled() && female->isEnabled());
    QVERIFY(!male->isChecked() && !female->isChecked());
    QCOMPARE(f.firstPillar(), QString());
    QVERIFY(!w->luck());
    // The element balance needs no sex.
    QVERIFY(w->elements()->balance());

    female->click();
    QCOMPARE(w->sexUsed(), std::optional(Sex::Female));
    QCOMPARE(f.firstPillar(), QString("乙丑"));
    QVERIFY(f.text(chart_view::LuckControl::Summary).startsWith("女性　逆行"));
    // A new chart of the same person keeps the answer.
    f.cast(kYinYear);
    QCOMPARE(f.firstPillar(), QString("癸未"));

    // The main window shows a person with a sex: that one counts, and cannot be changed here.
    f.host.setRecordSex(Sex::Male);
    QVERIFY(male->isChecked() && !female->isChecked());
    QVERIFY(!male->isEnabled() && !female->isEnabled());
    QCOMPARE(f.firstPillar(), QString("辛巳"));
    female->click();
    QCOMPARE(f.firstPillar(), QString("辛巳"));

    // Another person without a sex: asked again, the earlier answer forgotten.
    f.host.setRecordSex(std::nullopt);
    QCOMPARE(f.text(chart_view::LuckControl::Summary), Q(chart_view::kLuckAskSex));
    QVERIFY(!male->isChecked() && !female->isChecked());
    QCOMPARE(f.firstPillar(), QString());

    // The answer is the window's own: a window loaded afresh asks again.
    male->click();
    QCOMPARE(f.firstPillar(), QString("辛巳"));
    QVERIFY(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.host.window());
    f.host.showLuck();
    QCOMPARE(f.text(chart_view::LuckControl::Summary), Q(chart_view::kLuckAskSex));
    QCOMPARE(f.firstPillar(), QString());
    QVERIFY(f.boxes.shown.empty());
}

void TestLuckWindow::roundingRuleOfTheSettings() {
    Fixture f;
    f.rule = StartAgeRule::RoundHalfUp;
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    f.host.showLuck();
    // 9 years 10 months rounds up to 10.
    QCOMPARE(f.text(chart_view::LuckControl::Summary), QString("男性　順行　立運 10歳（立運の端数: 四捨五入）"));
    QCOMPARE(f.host.window()->periodCell(0, 0)->text(), QString("10～19歳"));
    // Saved as another rule in the options window: the open window follows.
    f.rule = StartAgeRule::Drop;
    f.host.settingsChanged();
    QCOMPARE(f.text(chart_view::LuckControl::Summary), QString("男性　順行　立運 9歳（立運の端数: 端数切り捨て）"));
    QCOMPARE(f.host.window()->periodCell(0, 0)->text(), QString("9～18歳"));
    f.rule = StartAgeRule::Exact;
    f.host.settingsChanged();
    QCOMPARE(f.text(chart_view::LuckControl::Summary),
             QString("男性　順行　立運 9歳10ヶ月29日（立運の端数: 年月まで（端数は日））"));
}

void TestLuckWindow::startAgeOfNoTimeIsExplained() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    f.cast(kBeforeTermOnItsDay);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(f.text(chart_view::LuckControl::Summary),
             QString("男性　逆行　立運 0歳0ヶ月0日（立運の端数: 年月まで（端数は日））"));
    const QString note =
        "節入り日の生まれを当月に含めるため、命式の月は生まれた時刻より後に始まり、立運は0歳0ヶ月0日です。";
    QCOMPARE(f.text(chart_view::LuckControl::StartAgeNote), note);
    QCOMPARE(w->periodCell(0, 0)->text(), QString("0～9歳"));

    // The line is whole on the screen: inside the window, clear of the lines around it, not cut off.
    QLabel* line = w->label(chart_view::LuckControl::StartAgeNote);
    QVERIFY(line->isVisible());
    QVERIFY(w->rect().contains(line->geometry()));
    QVERIFY2(line->fontMetrics().horizontalAdvance(note) <= line->contentsRect().width(),
             qPrintable(QString("%1 px of text in %2 px")
                            .arg(line->fontMetrics().horizontalAdvance(note))
                            .arg(line->contentsRect().width())));
    for (const auto other : {chart_view::LuckControl::Summary, chart_view::LuckControl::BirthTime,
                             chart_view::LuckControl::SexFrame, chart_view::LuckControl::PeriodsHeading})
        QVERIFY(!line->geometry().intersects(w->control(other)->geometry()));

    // Under a whole-year rule the line names the age as the summary shows it.
    f.rule = StartAgeRule::RoundHalfUp;
    f.host.settingsChanged();
    QCOMPARE(f.text(chart_view::LuckControl::StartAgeNote),
             QString("節入り日の生まれを当月に含めるため、命式の月は生まれた時刻より後に始まり、立運は0歳です。"));

    // A birth whose month holds it has no such line; a woman counts forward a whole month.
    f.host.setRecordSex(Sex::Female);
    f.host.showLuck();
    QCOMPARE(w->luck()->direction, LuckDirection::Forward);
    QCOMPARE(f.text(chart_view::LuckControl::StartAgeNote), QString());
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    QCOMPARE(f.text(chart_view::LuckControl::StartAgeNote), QString());
    QVERIFY(f.boxes.shown.empty());
}

// The 1984 chart has three characters of 木 and two hidden stems of 土, its day master.
void TestLuckWindow::elementPictureDrawsTheBalance() {
    Fixture f;
    const ChartValue chart = f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const ElementBalance balance = ElementBalanceOf(chart);
    QCOMPARE(balance.characters[0], 3);
    QCOMPARE(balance.hiddenStems[2], 2);
    QCOMPARE(balance.dayMaster, 2);
    chart_view::ElementPicture* picture = w->elements();
    QCOMPARE(picture->geometry(), chart_view::kElementPictureRect.toPixels());
    QVERIFY(picture->balance());
    QCOMPARE(picture->balance()->characters, balance.characters);
    QCOMPARE(picture->balance()->hiddenStems, balance.hiddenStems);
    QCOMPARE(f.text(chart_view::LuckControl::ElementsHeading), QString("五行のバランス（蔵干は0.5として加算）"));

    // Bars as long as the counts, the hidden stems at half a character each.
    const double unit = picture->characterBar(0).width() / 3;
    QVERIFY(unit > 5);
    for (int e = 0; e < 5; ++e) {
        QCOMPARE(qRound(picture->characterBar(e).width() * 100), qRound(balance.characters[e] * unit * 100));
        QCOMPARE(qRound(picture->hiddenStemBar(e).width() * 100), qRound(balance.hiddenStems[e] * 0.5 * unit * 100));
    }
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto colourAt = [&](const QRectF& bar) { return drawn.pixelColor(bar.center().toPoint()); };
    QCOMPARE(colourAt(picture->characterBar(0)), chart_view::ElementColour(0));
    QCOMPARE(colourAt(picture->hiddenStemBar(2)), chart_view::HiddenStemColour(2));
    QVERIFY(chart_view::HiddenStemColour(2) != chart_view::ElementColour(2));
    // The colours tell the elements apart.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) QVERIFY(chart_view::ElementColour(a) != chart_view::ElementColour(b));
}

void TestLuckWindow::printsOnOnePage() {
    Fixture f;
    f.host.setRecordSex(Sex::Female);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget* button = w->control(chart_view::LuckControl::PrintButton);
    FakePrinters printers;
    ScriptedPdfFiles files;
    QTemporaryDir folder;
    const QString pdf = folder.filePath("大運.pdf");
    files.answer = pdf;
    WatchingBoxes boxes;
    boxes.watch = [button] { return !button->isHidden(); };
    boxes.script.answers = {Answer::Yes, Answer::Yes};
    chart_view::PrintLuckWindow(*w, f.sheet, boxes, printers, files);

    QStringList said;
    for (const RecordedMessage& m : boxes.script.shown) said << Q(m.title) + "|" + Q(m.text);
    QCOMPARE(said, (QStringList{"Kesora|" + Q(chart_view::kLuckPrintQuestion),
                                "Kesora|" + Q(chart_view::kLuckNoPrinterQuestion),
                                "Kesora|" + Q(chart_view::kLuckPdfSaved) + "\r\n" + pdf}));
    // Offered in the documents folder (the home folder when there is none), named after the person and date.
    QCOMPARE(QFileInfo(files.suggested).fileName(), QString("大運・年運_山田太郎_1984年2月5日.pdf"));
    QCOMPARE(files.title, QString("大運・年運をPDFファイルに保存"));
    // The print picture shows at the question, is off the page, and comes back after the last box.
    QCOMPARE(boxes.watched, (QList<bool>{true, false, false}));
    QVERIFY(!button->isHidden());

    QCOMPARE(PdfPageCount(pdf), 1);
    const QImage page = RenderFirstPage(pdf, 60);
    QVERIFY(!page.isNull());
    const QRect drawn = DrawnArea(page);
    QVERIFY2(drawn.width() > page.width() * 8 / 10, "the window does not fill the page's width");
    const QSize client(chart_view::kLuckClientWidthTwips, chart_view::kLuckClientHeightTwips);
    QVERIFY(qAbs(double(drawn.width()) / drawn.height() / (double(client.width()) / client.height()) - 1) < 0.03);
    const auto count = [&](const forms::Twips& where, const PixelTest& test) {
        return CountPixels(page, Place(where, client, drawn), test);
    };
    QCOMPARE(count({9630, 7665, 1350, 495}, IsButtonBlue), 0);
    QVERIFY(count({360, 1890, 5760, 3300}, IsInk) > 100);   // the luck pillars
    QVERIFY(count({6360, 1890, 4620, 3300}, IsInk) > 100);  // the yearly luck
    const auto green = [](QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; };
    QVERIFY(count(chart_view::kElementPictureRect, green) > 10);  // 木's bar
    // Text goes to the page as text.
    const auto fonts = RunPopplerTool(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts && fonts->split('\n').size() > 3, "no fonts in the PDF (pdffonts from poppler-utils)");
}

void TestLuckWindow::printQuestionAnsweredNo() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    FakePrinters printers;
    printers.printer = chart_view::DefaultPrinter{
        QStringLiteral("office"),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter),
        300};
    ScriptedPdfFiles files;
    ScriptedBoxes boxes;
    boxes.answers = {Answer::No};
    chart_view::PrintLuckWindow(*w, f.sheet, boxes, printers, files);
    QCOMPARE(boxes.shown.size(), std::size_t(1));
    QCOMPARE(printers.submittedCopies.size(), 0);

    boxes.answers = {Answer::Yes};
    chart_view::PrintLuckWindow(*w, f.sheet, boxes, printers, files);
    QCOMPARE(printers.submittedCopies.size(), 1);
    QCOMPARE(printers.titles, QStringList{"大運・年運"});
    QCOMPARE(Q(boxes.shown.back().text), Q(chart_view::kPrintDone));
    QCOMPARE(PdfPageCount(printers.submittedCopies.first()), 1);
}

// Without a chart the window shows nothing to print: the print picture is
// greyed out and a click on it asks for nothing.
void TestLuckWindow::emptyWindowOffersNoPrinting() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget* button = w->control(chart_view::LuckControl::PrintButton);
    QSignalSpy print(w, &LuckWindow::printRequested);
    QVERIFY(!button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(print.count(), 0);

    f.cast(kYangYear);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(print.count(), 1);

    // A chart without a sex still has its name and elements to print.
    f.host.setRecordSex(std::nullopt);
    QVERIFY(button->isEnabled());
}

void TestLuckWindow::tabWalksTheWindow_data() {
    QTest::addColumn<bool>("chart");
    QTest::addColumn<bool>("recordSex");
    QTest::addColumn<QStringList>("order");
    QStringList rows;
    for (int row = 0; row < kLuckPeriodCount; ++row) rows << QString("Period%1_0").arg(row);
    QTest::newRow("the record's sex: each period's row, then print") << true << true << rows + QStringList{"Insatu"};
    // The two options are one stop, as option groups are: the arrow keys move between them.
    QTest::newRow("sex to choose: the options, then print") << true << false << QStringList{"Option1", "Insatu"};
    QTest::newRow("no chart: nothing") << false << true << QStringList{};
}

void TestLuckWindow::tabWalksTheWindow() {
    QFETCH(bool, chart);
    QFETCH(bool, recordSex);
    QFETCH(QStringList, order);
    Fixture f;
    if (recordSex) f.host.setRecordSex(Sex::Male);
    if (chart) f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList reached;
    if (QWidget* first = w->focusWidget()) {
        reached << first->objectName();
        for (int step = 0; step < 30; ++step) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            if (w->focusWidget() == first) break;
            reached << w->focusWidget()->objectName();
        }
    }
    QCOMPARE(reached, order);
    if (!order.startsWith("Option1")) return;
    // Space chooses the focused sex; the rows then join the walk.
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    QCOMPARE(w->sexUsed(), std::optional(Sex::Male));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget()->objectName(), QString("Period0_0"));
}

void TestLuckWindow::keysPressWhatHasTheFocus() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QSignalSpy print(w, &LuckWindow::printRequested);
    QCOMPARE(w->selectedPeriod(), std::optional(3));

    const std::pair<int, Qt::Key> presses[] = {{5, Qt::Key_Return}, {0, Qt::Key_Space}, {9, Qt::Key_Enter}};
    for (const auto& [row, key] : presses) {
        w->periodCell(row, 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->periodCell(row, 0), key);
        QCOMPARE(w->selectedPeriod(), std::optional(row));
    }
    QCOMPARE(w->yearCell(0, 2)->text(), QString("100歳"));
    QTest::keyClick(w->periodCell(9, 0), Qt::Key_Down);
    QCOMPARE(w->selectedPeriod(), std::optional(9));
    QCOMPARE(print.count(), 0);

    QWidget* button = w->control(chart_view::LuckControl::PrintButton);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(print.count(), 1);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(print.count(), 2);
}

void TestLuckWindow::escapeClosesTheWindow() {
    Fixture f;
    f.host.setRecordSex(Sex::Male);
    f.cast(kYangYear);
    LuckWindow* w = f.host.showLuck();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSignalSpy unloaded(w, &LuckWindow::unloaded);
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QCOMPARE(unloaded.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.host.window());
    QVERIFY(f.boxes.shown.empty());
}

QTEST_MAIN(TestLuckWindow)
#include "test_luck_window.moc"
