// The chart command from the birth-data boxes to the chart sheet.
#include <QtTest>

#include "chart/chart_driver.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/qt_strings.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using kesora::testing::FakeForm;
using kesora::testing::Q;
using kesora::testing::RecordedMessage;
using kesora::testing::ScriptedBoxes;
using kesora::testing::Seen;

namespace {

QString CellText(const ChartSheet& sheet, Cell cell) { return Q(sheet.text(cell)); }
QString PillarOf(const ChartSheet& sheet, const PillarCells& p) {
    return CellText(sheet, p.stem) + CellText(sheet, p.branch);
}

FakeForm Birth(Era era, const char* year, const char* month, const char* day, const char* hour) {
    FakeForm form;
    form.era = era;
    form.year = year;
    form.month = month;
    form.day = day;
    form.hour = hour;
    return form;
}

constexpr ChartOptions kCurrentMonthDayStageOnly{EntryDayRule::CurrentMonth, false};
constexpr ChartOptions kCurrentMonthAllStages{EntryDayRule::CurrentMonth, true};

}  // namespace

class TestChartDriver : public QObject {
    Q_OBJECT
private slots:
    // 昭和59-02-04, the day before 立春 (the 5th): every cell of the chart.
    void wholeChartBeforeSpringStart() {
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        form.name = "  山田　花子 ";
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QVERIFY(boxes.shown.empty());

        QCOMPARE(PillarOf(sheet, kYearPillar), QString("癸亥"));
        QCOMPARE(PillarOf(sheet, kMonthPillar), QString("乙丑"));
        QCOMPARE(PillarOf(sheet, kDayPillar), QString("戊辰"));
        QCOMPARE(PillarOf(sheet, kHourPillar), QString("戊午"));
        // Born before the entry: count 21 picks every branch's last stem.
        QCOMPARE(CellText(sheet, Cell::YearHidden), QString("壬"));
        QCOMPARE(CellText(sheet, Cell::MonthHidden), QString("己"));
        QCOMPARE(CellText(sheet, Cell::DayHidden), QString("戊"));
        QCOMPARE(CellText(sheet, Cell::HourHidden), QString("丁"));
        QCOMPARE(CellText(sheet, Cell::YearStemStar), QString("正財"));
        QCOMPARE(CellText(sheet, Cell::YearHiddenStar), QString("偏財"));
        QCOMPARE(CellText(sheet, Cell::MonthStemStar), QString("正官"));
        QCOMPARE(CellText(sheet, Cell::MonthHiddenStar), QString("劫財"));
        QCOMPARE(CellText(sheet, Cell::DayStemStar), QString("****"));
        QCOMPARE(CellText(sheet, Cell::DayHiddenStar), QString("比肩"));
        QCOMPARE(CellText(sheet, Cell::HourStemStar), QString("比肩"));
        QCOMPARE(CellText(sheet, Cell::HourHiddenStar), QString("印綬"));
        QCOMPARE(CellText(sheet, Cell::DayStage), QString("冠帯"));
        QCOMPARE(CellText(sheet, Cell::YearStage), QString("****"));
        QCOMPARE(CellText(sheet, Cell::MonthStage), QString("****"));
        QCOMPARE(CellText(sheet, Cell::HourStage), QString("****"));
        QCOMPARE(CellText(sheet, Cell::Void), QString("戌・亥"));

        QCOMPARE(CellText(sheet, Cell::Name), QString("山田　花子"));
        QCOMPARE(CellText(sheet, Cell::Era), QString("昭和"));
        QCOMPARE(CellText(sheet, Cell::Year), QString("59"));
        QCOMPARE(CellText(sheet, Cell::Month), QString("2"));
        QCOMPARE(CellText(sheet, Cell::Day), QString("4"));
        QCOMPARE(CellText(sheet, Cell::Hour), QString("11時～13時"));
        QVERIFY(sheet.visible(Cell::Hour));
        QVERIFY(sheet.visible(Cell::BornWord));
        QCOMPARE(form.state.entryDay, 5);
        QCOMPARE(form.state.hourState, HourState::Known);
    }

    void pillarsAndStages_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<bool>("previousMonthRule");
        QTest::addColumn<QString>("pillars");  // hour day month year, as the window reads left to right
        QTest::addColumn<QString>("stages");   // hour day month year
        QTest::newRow("立春 itself") << int(Era::Showa) << "59"
                                     << "2"
                                     << "5"
                                     << "11時～13時" << false << "庚午 己巳 丙寅 甲子"
                                     << "建禄 帝旺 死 絶";
        QTest::newRow("立春 counted in the month before") << int(Era::Showa) << "59"
                                                          << "2"
                                                          << "5"
                                                          << "11時～13時" << true << "庚午 己巳 乙丑 癸亥"
                                                          << "建禄 帝旺 墓 胎";
        QTest::newRow("full-width month and day") << int(Era::Heisei) << "１２"
                                                  << "１２"
                                                  << "３１"
                                                  << "24時～1時" << false << "壬子 癸亥 戊子 庚辰"
                                                  << "建禄 帝旺 建禄 養";
        QTest::newRow("西暦 1990") << int(Era::Seireki) << "1990"
                                   << "1"
                                   << "5"
                                   << "3時～5時" << false << "戊寅 庚午 丁丑 己巳"
                                   << "絶 沐浴 墓 長生";
    }
    void pillarsAndStages() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(bool, previousMonthRule);
        QFETCH(QString, pillars);
        QFETCH(QString, stages);
        FakeForm form = Birth(Era(era), qPrintable(year), qPrintable(month), qPrintable(day), qPrintable(hour));
        ScriptedBoxes boxes;
        ChartSheet sheet;
        const ChartOptions options{previousMonthRule ? EntryDayRule::PreviousMonth : EntryDayRule::CurrentMonth, true};
        QVERIFY(RunChartCommand(form, boxes, options, sheet));
        const QStringList got{PillarOf(sheet, kHourPillar), PillarOf(sheet, kDayPillar), PillarOf(sheet, kMonthPillar),
                              PillarOf(sheet, kYearPillar)};
        QCOMPARE(got.join(' '), pillars);
        const QStringList gotStages{CellText(sheet, Cell::HourStage), CellText(sheet, Cell::DayStage),
                                    CellText(sheet, Cell::MonthStage), CellText(sheet, Cell::YearStage)};
        QCOMPARE(gotStages.join(' '), stages);
    }

    // After 2018 the month turns on the day of its 節 by astronomy:
    // 啓蟄 2020 is 3月5日 11:57 JST, 立春 2021 2月3日 23:58:48 JST.
    void monthTurnsOnTheAstronomicalEntryDay_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("yearPillar");
        QTest::addColumn<QString>("monthPillar");
        QTest::newRow("2020-03-06, the day after 啓蟄") << "3"
                                                        << "6"
                                                        << "2020"
                                                        << "庚子"
                                                        << "己卯";
        QTest::newRow("2020-03-05, 啓蟄") << "3"
                                          << "5"
                                          << "2020"
                                          << "庚子"
                                          << "己卯";
        QTest::newRow("2020-03-04") << "3"
                                    << "4"
                                    << "2020"
                                    << "庚子"
                                    << "戊寅";
        QTest::newRow("2021-02-03, 立春") << "2"
                                          << "3"
                                          << "2021"
                                          << "辛丑"
                                          << "庚寅";
    }
    void monthTurnsOnTheAstronomicalEntryDay() {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, yearPillar);
        QFETCH(QString, monthPillar);
        FakeForm form = Birth(Era::Seireki, qPrintable(year), qPrintable(month), qPrintable(day), "11時～13時");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthAllStages, sheet));
        QCOMPARE(PillarOf(sheet, kYearPillar), yearPillar);
        QCOMPARE(PillarOf(sheet, kMonthPillar), monthPillar);
    }

    // With the stages of other pillars switched off, their cells read unset,
    // never the stars an earlier chart put there.
    void stagesSwitchedOffShowNoEarlierStars() {
        ChartSheet sheet;
        ScriptedBoxes boxes;
        FakeForm first = Birth(Era::Showa, "59", "2", "5", "11時～13時");
        QVERIFY(RunChartCommand(first, boxes, kCurrentMonthAllStages, sheet));
        QCOMPARE(CellText(sheet, Cell::YearStage), QString("絶"));

        sheet.markEmpty();
        FakeForm second = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        QVERIFY(RunChartCommand(second, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(CellText(sheet, Cell::DayStage), QString("冠帯"));
        for (Cell stage : {Cell::YearStage, Cell::MonthStage, Cell::HourStage})
            QCOMPARE(CellText(sheet, stage), QString("****"));
    }

    // The late-night slot keeps the day's pillars but counts the hidden stems
    // from the next day, here the entry day itself.
    void lateNightSlotBeforeEntryDay() {
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "23時～24時");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(PillarOf(sheet, kDayPillar), QString("戊辰"));
        QCOMPARE(PillarOf(sheet, kMonthPillar), QString("乙丑"));
        QCOMPARE(PillarOf(sheet, kHourPillar), QString("甲子"));
        QCOMPARE(CellText(sheet, Cell::YearHidden) + CellText(sheet, Cell::MonthHidden) +
                     CellText(sheet, Cell::DayHidden) + CellText(sheet, Cell::HourHidden),
                 QString("戊癸乙壬"));
    }

    void eraQuestions_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yearPillarOnYes");
        QTest::newRow("大正16") << int(Era::Taisho) << "16"
                                << "大正は１５年までですが、入力に間違いはありませんか。"
                                << "丁卯";
        QTest::newRow("昭和65") << int(Era::Showa) << "65"
                                << "昭和は６４年までですが、入力に間違いはありませんか。"
                                << "庚午";
        QTest::newRow("平成51") << int(Era::Heisei) << "51"
                                << "平成が選択されていますが、入力に間違いはありませんか。"
                                << "己未";
        QTest::newRow("令和51") << int(Era::Reiwa) << "51"
                                << "令和が選択されていますが、入力に間違いはありませんか。"
                                << "己丑";
        QTest::newRow("明治46") << int(Era::Meiji) << "46"
                                << "明治は４５年までですが、入力に間違いはありませんか。"
                                << "癸丑";
    }
    void eraQuestions() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, question);
        QFETCH(QString, yearPillarOnYes);
        for (Answer answer : {Answer::No, Answer::Yes}) {
            FakeForm form = Birth(Era(era), qPrintable(year), "6", "15", "7時～9時");
            ScriptedBoxes boxes;
            boxes.answers = {answer};
            ChartSheet sheet;
            const bool shown = RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet);
            QCOMPARE(boxes.shown.size(), 1u);
            QCOMPARE(Seen(boxes.shown[0]), "ask|Kesora|" + question);
            QCOMPARE(form.state.lastAnswer, answer);
            if (answer == Answer::No) {
                QVERIFY(!shown);
                QCOMPARE(CellText(sheet, Cell::YearStem), QString("11"));
                QCOMPARE(CellText(sheet, Cell::Name), QString("四柱　推命"));
                QCOMPARE(form.yearFocused, 1);
            } else {
                QVERIFY(shown);
                QCOMPARE(PillarOf(sheet, kYearPillar), yearPillarOnYes);
                QCOMPARE(CellText(sheet, Cell::Year), year.endsWith("年") ? year.chopped(1) : year);
                QCOMPARE(form.yearFocused, 0);
            }
        }
    }

    // A date typed in an era casts the chart of the same Western date, on both
    // sides of each change of era.
    void eraDatesCastTheirWesternDate_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("westernYear");
        QTest::newRow("明治6年1月1日") << int(Era::Meiji) << "6"
                                       << "1"
                                       << "1"
                                       << "1873";
        QTest::newRow("明治45年7月29日") << int(Era::Meiji) << "45"
                                         << "7"
                                         << "29"
                                         << "1912";
        QTest::newRow("大正元年7月30日") << int(Era::Taisho) << "元"
                                         << "7"
                                         << "30"
                                         << "1912";
        QTest::newRow("大正15年12月24日") << int(Era::Taisho) << "15"
                                          << "12"
                                          << "24"
                                          << "1926";
        QTest::newRow("昭和元年12月25日") << int(Era::Showa) << "元"
                                          << "12"
                                          << "25"
                                          << "1926";
        QTest::newRow("昭和64年1月7日") << int(Era::Showa) << "64"
                                        << "1"
                                        << "7"
                                        << "1989";
        QTest::newRow("平成元年1月8日") << int(Era::Heisei) << "元年"
                                        << "1"
                                        << "8"
                                        << "1989";
        QTest::newRow("平成31年4月30日") << int(Era::Heisei) << "31"
                                         << "4"
                                         << "30"
                                         << "2019";
        QTest::newRow("令和元年5月1日") << int(Era::Reiwa) << "元年"
                                        << "5"
                                        << "1"
                                        << "2019";
        QTest::newRow("令和２年3月6日") << int(Era::Reiwa) << "２"
                                        << "3"
                                        << "6"
                                        << "2020";
        QTest::newRow("令和50年12月31日") << int(Era::Reiwa) << "50"
                                          << "12"
                                          << "31"
                                          << "2068";
    }
    void eraDatesCastTheirWesternDate() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, westernYear);
        FakeForm typed = Birth(Era(era), qPrintable(year), qPrintable(month), qPrintable(day), "9時～11時");
        FakeForm asWestern =
            Birth(Era::Seireki, qPrintable(westernYear), qPrintable(month), qPrintable(day), "9時～11時");
        ScriptedBoxes boxes;
        ChartSheet inEra, western;
        QVERIFY(RunChartCommand(typed, boxes, kCurrentMonthAllStages, inEra));
        QVERIFY(RunChartCommand(asWestern, boxes, kCurrentMonthAllStages, western));
        QVERIFY(boxes.shown.empty());
        for (const PillarCells& pillar : {kYearPillar, kMonthPillar, kDayPillar, kHourPillar})
            QCOMPARE(PillarOf(inEra, pillar), PillarOf(western, pillar));
        for (Cell label : {Cell::YearHidden, Cell::MonthHidden, Cell::MonthHiddenStar, Cell::Void})
            QCOMPARE(CellText(inEra, label), CellText(western, label));
        QCOMPARE(CellText(inEra, Cell::Era), Q(EraName(Era(era))));
        QCOMPARE(CellText(inEra, Cell::Year), year.endsWith("年") ? year.chopped(1) : year);
    }

    // The heading writes 年, 月, 日 and 生まれ after the boxes' texts: a unit
    // typed into a box is not shown twice, and a typed time shows as its slot.
    void headingShowsEachUnitOnce() {
        FakeForm form = Birth(Era::Showa, " 59年", "２月", "4日 ", "11:30");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthAllStages, sheet));
        QVERIFY(boxes.shown.empty());
        QCOMPARE(CellText(sheet, Cell::Year), QString("59"));
        QCOMPARE(CellText(sheet, Cell::Month), QString("２"));
        QCOMPARE(CellText(sheet, Cell::Day), QString("4"));
        QCOMPARE(CellText(sheet, Cell::Hour), QString("11時～13時"));
        QCOMPARE(Q(form.hour), QString("11:30"));
    }

    void yearsWithinTheirEraAskNothing_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::newRow("大正15") << int(Era::Taisho) << "15";
        QTest::newRow("西暦1912") << int(Era::Seireki) << "1912";
        QTest::newRow("西暦1911") << int(Era::Seireki) << "1911";
        QTest::newRow("西暦1873") << int(Era::Seireki) << "1873";
        QTest::newRow("西暦2100") << int(Era::Seireki) << "2100";
        QTest::newRow("令和50") << int(Era::Reiwa) << "50";
        QTest::newRow("令和元") << int(Era::Reiwa) << "元";
        QTest::newRow("平成元年") << int(Era::Heisei) << "元年";
        QTest::newRow("明治6") << int(Era::Meiji) << "6";
        QTest::newRow("明治45") << int(Era::Meiji) << "４５";
        QTest::newRow("full-width digits") << int(Era::Showa) << "５９";
        QTest::newRow("blanks and an ideographic space") << int(Era::Showa) << "　59 ";
        QTest::newRow("a number then the word 年") << int(Era::Showa) << "59年";
    }
    void yearsWithinTheirEraAskNothing() {
        QFETCH(int, era);
        QFETCH(QString, year);
        FakeForm form = Birth(Era(era), qPrintable(year), "6", "15", "7時～9時");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthAllStages, sheet));
        QVERIFY(boxes.shown.empty());
        for (Cell label : {Cell::YearStem, Cell::YearBranch, Cell::MonthStem, Cell::DayStem, Cell::HourStem}) {
            QVERIFY2(CellText(sheet, label).size() == 1, qPrintable(CellText(sheet, label)));
        }
        QVERIFY(!CellText(sheet, Cell::YearStemStar).isEmpty());
        QVERIFY(!CellText(sheet, Cell::YearStage).isEmpty());
    }

    // The boxes are read whole: whatever follows the digits, other than the
    // box's unit and blanks, is refused with that box's message. Rows without
    // a message are 1990年1月5日 written another way, and cast.
    void boxesReadWhole_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        const QString notAYear = "年は数字で入力して下さい。";
        const QString notAMonth = "１月から１２月の範囲で選択して下さい。";
        const QString notADay = "１日から３１日の範囲で選択して下さい。";
        QTest::newRow("year 1990.5") << "1990.5"
                                     << "1"
                                     << "5" << notAYear << "year";
        QTest::newRow("year 2元") << "2元"
                                  << "1"
                                  << "5" << notAYear << "year";
        QTest::newRow("year of mixed widths") << "19９0"
                                              << "1"
                                              << "5" << notAYear << "year";
        QTest::newRow("month 7.5") << "1990"
                                   << "7.5"
                                   << "5" << notAMonth << "";
        QTest::newRow("month 13") << "1990"
                                  << "13"
                                  << "5" << notAMonth << "";
        QTest::newRow("month with the day's unit") << "1990"
                                                   << "7日"
                                                   << "5" << notAMonth << "";
        QTest::newRow("day 1e3") << "1990"
                                 << "1"
                                 << "1e3" << notADay << "day";
        QTest::newRow("day 19, line break, 90") << "1990"
                                                << "1"
                                                << "19\n90" << notADay << "day";
        QTest::newRow("day 32") << "1990"
                                << "1"
                                << "32" << notADay << "day";
        QTest::newRow("day 0") << "1990"
                               << "1"
                               << "0" << notADay << "day";
        QTest::newRow("units and blanks") << " １９９０年 "
                                          << "１月"
                                          << "\u3000５日"
                                          << ""
                                          << "";
        QTest::newRow("a plus sign and a leading zero") << "+1990"
                                                        << "01月"
                                                        << "05"
                                                        << ""
                                                        << "";
    }
    void boxesReadWhole() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        FakeForm form = Birth(Era::Seireki, qPrintable(year), qPrintable(month), qPrintable(day), "7時～9時");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        std::optional<ChartValue> cast;
        const bool shown = RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet, &cast);
        if (message.isEmpty()) {
            QVERIFY(shown);
            QVERIFY(boxes.shown.empty());
            QCOMPARE(PillarOf(sheet, kDayPillar), QString("庚午"));
            QCOMPARE(CellText(sheet, Cell::Day), day.trimmed().remove(QRegularExpression("\\s*日$")));
            return;
        }
        QVERIFY(!shown);
        QVERIFY(!cast);
        QCOMPARE(boxes.shown.size(), 1u);
        QCOMPARE(Seen(boxes.shown[0]), "inform|Kesora|" + message);
        QCOMPARE(form.yearFocused, focused == "year" ? 1 : 0);
        QCOMPARE(form.dayFocused, focused == "day" ? 1 : 0);
        // Refused before the hour box is touched.
        QCOMPARE(Q(form.hour), QString("7時～9時"));
    }

    // A day its month does not have is refused, never cast as a day of the
    // next month; the chart from before stays. Rows without a message are
    // last days of their months, and cast.
    void daysPastTheMonthsEnd_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        QTest::newRow("平成2年2月31日") << int(Era::Heisei) << "2"
                                        << "2"
                                        << "31"
                                        << "平成2年2月は28日までです。";
        QTest::newRow("西暦2023年4月31日") << int(Era::Seireki) << "2023"
                                           << "4"
                                           << "31"
                                           << "2023年4月は30日までです。";
        QTest::newRow("2023年2月29日") << int(Era::Seireki) << "2023"
                                       << "2"
                                       << "29"
                                       << "2023年2月は28日までです。";
        QTest::newRow("1900年2月29日, no leap day") << int(Era::Seireki) << "1900"
                                                    << "2"
                                                    << "29"
                                                    << "1900年2月は28日までです。";
        QTest::newRow("平成4年2月30日, leap year, full-width") << int(Era::Heisei) << "４"
                                                               << "２"
                                                               << "３０日"
                                                               << "平成4年2月は29日までです。";
        QTest::newRow("令和元年2月29日") << int(Era::Reiwa) << "元年"
                                         << "2"
                                         << "29"
                                         << "令和元年2月は28日までです。";
        QTest::newRow("昭和64年4月31日, before the era question") << int(Era::Showa) << "64"
                                                                  << "4"
                                                                  << "31"
                                                                  << "昭和64年4月は30日までです。";
        QTest::newRow("大正16年6月31日, before the 大正 question") << int(Era::Taisho) << "16"
                                                                   << "6"
                                                                   << "31"
                                                                   << "大正16年6月は30日までです。";
        QTest::newRow("2024年2月29日") << int(Era::Seireki) << "2024"
                                       << "2"
                                       << "29"
                                       << "";
        QTest::newRow("2000年2月29日") << int(Era::Seireki) << "2000"
                                       << "2"
                                       << "29"
                                       << "";
        QTest::newRow("1900年2月28日") << int(Era::Seireki) << "1900"
                                       << "2"
                                       << "28"
                                       << "";
        QTest::newRow("令和2年2月29日") << int(Era::Reiwa) << "2"
                                        << "2"
                                        << "29"
                                        << "";
        QTest::newRow("2023年4月30日") << int(Era::Seireki) << "2023"
                                       << "4"
                                       << "30"
                                       << "";
        QTest::newRow("2023年12月31日") << int(Era::Seireki) << "2023"
                                        << "12"
                                        << "31"
                                        << "";
    }
    void daysPastTheMonthsEnd() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, message);
        ChartSheet sheet;
        ScriptedBoxes boxes;
        FakeForm earlier = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        QVERIFY(RunChartCommand(earlier, boxes, kCurrentMonthDayStageOnly, sheet));

        FakeForm form = Birth(Era(era), qPrintable(year), qPrintable(month), qPrintable(day), "11時～13時");
        const std::optional<ChartValue> cast = ComputeChart(form, boxes, kCurrentMonthDayStageOnly, sheet);
        if (message.isEmpty()) {
            QVERIFY(cast);
            QVERIFY(boxes.shown.empty());
            QCOMPARE(CellText(sheet, Cell::Day), day);
            return;
        }
        QVERIFY(!cast);
        QCOMPARE(boxes.shown.size(), 1u);
        QCOMPARE(Seen(boxes.shown[0]), "inform|Kesora|" + message);
        QCOMPARE(form.dayFocused, 1);
        QCOMPARE(form.yearFocused, 0);
        QCOMPARE(CellText(sheet, Cell::DayStem), QString("戊"));
        QCOMPARE(CellText(sheet, Cell::Year), QString("59"));
    }

    // A date typed in an era it does not fall in is asked about, naming the
    // date in its own era: Yes casts that date, No casts nothing.
    void datesOutsideTheirEra_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("westernYear");
        QTest::addColumn<QString>("question");
        QTest::newRow("昭和64年3月8日") << int(Era::Showa) << "64"
                                        << "3"
                                        << "8"
                                        << "1989"
                                        << "昭和64年1月8日以降は平成です。平成元年3月8日として計算しますか。";
        QTest::newRow("令和元年4月30日") << int(Era::Reiwa) << "元"
                                         << "4"
                                         << "30"
                                         << "2019"
                                         << "令和元年5月1日より前は平成です。平成31年4月30日として計算しますか。";
        QTest::newRow("平成31年5月1日") << int(Era::Heisei) << "31"
                                        << "5"
                                        << "1"
                                        << "2019"
                                        << "平成31年5月1日以降は令和です。令和元年5月1日として計算しますか。";
        // Years between the era's last and the year its own question starts at.
        QTest::newRow("平成32年6月15日") << int(Era::Heisei) << "32"
                                         << "6"
                                         << "15"
                                         << "2020"
                                         << "平成31年5月1日以降は令和です。令和2年6月15日として計算しますか。";
        QTest::newRow("平成50年6月15日") << int(Era::Heisei) << "50"
                                         << "6"
                                         << "15"
                                         << "2038"
                                         << "平成31年5月1日以降は令和です。令和20年6月15日として計算しますか。";
        QTest::newRow("大正15年12月26日") << int(Era::Taisho) << "15"
                                          << "12"
                                          << "26"
                                          << "1926"
                                          << "大正15年12月25日以降は昭和です。昭和元年12月26日として計算しますか。";
        QTest::newRow("明治45年8月1日") << int(Era::Meiji) << "45"
                                        << "8"
                                        << "1"
                                        << "1912"
                                        << "明治45年7月30日以降は大正です。大正元年8月1日として計算しますか。";
        QTest::newRow("昭和元年12月1日") << int(Era::Showa) << "元年"
                                         << "12"
                                         << "1"
                                         << "1926"
                                         << "昭和元年12月25日より前は大正です。大正15年12月1日として計算しますか。";
        QTest::newRow("平成元年1月7日") << int(Era::Heisei) << "1"
                                        << "1"
                                        << "7"
                                        << "1989"
                                        << "平成元年1月8日より前は昭和です。昭和64年1月7日として計算しますか。";
        QTest::newRow("大正元年7月29日") << int(Era::Taisho) << "元"
                                         << "7"
                                         << "29"
                                         << "1912"
                                         << "大正元年7月30日より前は明治です。明治45年7月29日として計算しますか。";
        // Era years below 1 name the years before the era.
        QTest::newRow("大正0年") << int(Era::Taisho) << "0"
                                 << "6"
                                 << "15"
                                 << "1911"
                                 << "大正元年7月30日より前は明治です。明治44年6月15日として計算しますか。";
        QTest::newRow("昭和-5年") << int(Era::Showa) << "-5"
                                  << "6"
                                  << "15"
                                  << "1920"
                                  << "昭和元年12月25日より前は大正です。大正9年6月15日として計算しますか。";
        QTest::newRow("平成-100年") << int(Era::Heisei) << "－１００"
                                    << "6"
                                    << "15"
                                    << "1888"
                                    << "平成元年1月8日より前です。明治21年6月15日として計算しますか。";
        QTest::newRow("令和0年") << int(Era::Reiwa) << "0年"
                                 << "6"
                                 << "15"
                                 << "2018"
                                 << "令和元年5月1日より前は平成です。平成30年6月15日として計算しますか。";
    }
    void datesOutsideTheirEra() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, westernYear);
        QFETCH(QString, question);
        ScriptedBoxes westernBoxes;
        ChartSheet western;
        FakeForm asWestern =
            Birth(Era::Seireki, qPrintable(westernYear), qPrintable(month), qPrintable(day), "9時～11時");
        QVERIFY(RunChartCommand(asWestern, westernBoxes, kCurrentMonthAllStages, western));
        QVERIFY(westernBoxes.shown.empty());

        for (Answer answer : {Answer::No, Answer::Yes}) {
            FakeForm form = Birth(Era(era), qPrintable(year), qPrintable(month), qPrintable(day), "9時～11時");
            ScriptedBoxes boxes;
            boxes.answers = {answer};
            ChartSheet sheet;
            std::optional<ChartValue> cast;
            const bool shown = RunChartCommand(form, boxes, kCurrentMonthAllStages, sheet, &cast);
            QCOMPARE(boxes.shown.size(), 1u);
            QCOMPARE(Seen(boxes.shown[0]), "ask|Kesora|" + question);
            QCOMPARE(form.state.lastAnswer, answer);
            if (answer == Answer::No) {
                QVERIFY(!shown);
                QVERIFY(!cast);
                QCOMPARE(CellText(sheet, Cell::YearStem), QString("11"));
                QCOMPARE(form.yearFocused, 1);
            } else {
                QVERIFY(shown);
                QVERIFY(cast);
                for (const PillarCells& pillar : {kYearPillar, kMonthPillar, kDayPillar, kHourPillar})
                    QCOMPARE(PillarOf(sheet, pillar), PillarOf(western, pillar));
                QCOMPARE(CellText(sheet, Cell::Year), year.endsWith("年") ? year.chopped(1) : year);
                QCOMPARE(form.yearFocused, 0);
            }
        }
    }

    void refusals_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("marksEmpty");
        QTest::newRow("year placeholder") << int(Era::Showa) << "年"
                                          << "2"
                                          << "4"
                                          << "時刻"
                                          << "inform|Kesora|データが足りません。" << false;
        QTest::newRow("month blank") << int(Era::Showa) << "59"
                                     << " "
                                     << "4"
                                     << "時刻"
                                     << "inform|Kesora|データが足りません。" << false;
        QTest::newRow("day placeholder") << int(Era::Showa) << "59"
                                         << "2"
                                         << "日"
                                         << "時刻"
                                         << "inform|Kesora|データが足りません。" << false;
        QTest::newRow("hour box empty") << int(Era::Showa) << "59"
                                        << "2"
                                        << "4"
                                        << ""
                                        << "inform|Kesora|空欄をすべて埋めてください。" << false;
        QTest::newRow("year in letters") << int(Era::Showa) << "abc"
                                         << "2"
                                         << "4"
                                         << "時刻"
                                         << "inform|Kesora|年は数字で入力して下さい。" << false;
        QTest::newRow("year of a sign alone") << int(Era::Seireki) << "－"
                                              << "2"
                                              << "4"
                                              << "時刻"
                                              << "inform|Kesora|年は数字で入力して下さい。" << false;
        QTest::newRow("year 元 then digits") << int(Era::Reiwa) << "元3"
                                             << "2"
                                             << "4"
                                             << "時刻"
                                             << "inform|Kesora|年は数字で入力して下さい。" << false;
        QTest::newRow("西暦 1872") << int(Era::Seireki) << "1872"
                                   << "2"
                                   << "4"
                                   << "時刻"
                                   << "inform|Kesora|西暦は1873年～より対応となっております。" << true;
        QTest::newRow("西暦 元年") << int(Era::Seireki) << "元年"
                                   << "2"
                                   << "4"
                                   << "時刻"
                                   << "inform|Kesora|西暦は1873年～より対応となっております。" << true;
        QTest::newRow("西暦 2101") << int(Era::Seireki) << "2101"
                                   << "2"
                                   << "4"
                                   << "時刻"
                                   << "inform|Kesora|西暦は2100年までの対応となっております。" << true;
        QTest::newRow("西暦 far future") << int(Era::Seireki) << "99999999999999"
                                         << "2"
                                         << "4"
                                         << "時刻"
                                         << "inform|Kesora|西暦は2100年までの対応となっております。" << true;
        QTest::newRow("明治5") << int(Era::Meiji) << "5"
                               << "2"
                               << "4"
                               << "時刻"
                               << "inform|Kesora|明治５年以前は旧暦のため対応しておりません。" << true;
        QTest::newRow("明治元") << int(Era::Meiji) << "元"
                                << "2"
                                << "4"
                                << "時刻"
                                << "inform|Kesora|明治５年以前は旧暦のため対応しておりません。" << true;
        // Era years that convert outside the supported years are refused in
        // every era, before any question.
        QTest::newRow("大正-100, 1811") << int(Era::Taisho) << "-100"
                                        << "2"
                                        << "4"
                                        << "時刻"
                                        << "inform|Kesora|西暦は1873年～より対応となっております。" << true;
        QTest::newRow("昭和-200") << int(Era::Showa) << "-200"
                                  << "2"
                                  << "4"
                                  << "時刻"
                                  << "inform|Kesora|西暦は1873年～より対応となっております。" << true;
        QTest::newRow("令和-999999999999") << int(Era::Reiwa) << "-999999999999"
                                           << "2"
                                           << "4"
                                           << "時刻"
                                           << "inform|Kesora|西暦は1873年～より対応となっております。" << true;
        QTest::newRow("令和83, 2101, not the 令和 question")
            << int(Era::Reiwa) << "83"
            << "2"
            << "4"
            << "時刻"
            << "inform|Kesora|西暦は2100年までの対応となっております。" << true;
        QTest::newRow("大正 far future") << int(Era::Taisho) << "999999999999"
                                         << "2"
                                         << "4"
                                         << "時刻"
                                         << "inform|Kesora|西暦は2100年までの対応となっております。" << true;
        QTest::newRow("明治234, 2101") << int(Era::Meiji) << "234"
                                       << "2"
                                       << "4"
                                       << "時刻"
                                       << "inform|Kesora|西暦は2100年までの対応となっております。" << true;
    }
    void refusals() {
        QFETCH(int, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(QString, message);
        QFETCH(bool, marksEmpty);
        // A chart from before stays on the sheet unless the refusal marks it empty.
        ChartSheet sheet;
        ScriptedBoxes boxes;
        FakeForm earlier = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        QVERIFY(RunChartCommand(earlier, boxes, kCurrentMonthDayStageOnly, sheet));

        FakeForm form = Birth(Era(era), qPrintable(year), qPrintable(month), qPrintable(day), qPrintable(hour));
        ComputeChart(form, boxes, kCurrentMonthDayStageOnly, sheet);
        QCOMPARE(boxes.shown.size(), 1u);
        QCOMPARE(Seen(boxes.shown[0]), message);
        QCOMPARE(sheet.holdsChart(), !marksEmpty);
        QCOMPARE(CellText(sheet, Cell::DayStem), QString("戊"));
        QCOMPARE(CellText(sheet, Cell::Year), QString("59"));
    }

    // An empty hour box is an hour nobody entered, as the box's caption was:
    // the chart is cast without the hour pillar and the box says 時刻不明.
    void emptyHourBoxCastsWithoutTheHour_data() {
        QTest::addColumn<QString>("hour");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << " \u3000";
        QTest::newRow("the caption earlier versions stored") << "時刻";
    }
    void emptyHourBoxCastsWithoutTheHour() {
        QFETCH(QString, hour);
        FakeForm form = Birth(Era::Showa, "59", "2", "4", qPrintable(hour));
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QVERIFY(boxes.shown.empty());
        QCOMPARE(form.state.hourState, HourState::Unknown);
        QCOMPARE(Q(form.hour), QString("時刻不明"));
        for (Cell label : kHourPillarCells) QVERIFY(!sheet.visible(label));
        QVERIFY(!sheet.visible(Cell::Hour));
        QCOMPARE(PillarOf(sheet, kDayPillar), QString("戊辰"));
    }

    // A name box left at the caption earlier versions stored names nobody.
    void nameCaptionIsNoName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::newRow("caption") << "氏名"
                                 << "";
        QTest::newRow("caption with blanks") << " 氏名\u3000"
                                             << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a name that holds it") << "氏名太郎"
                                              << "氏名太郎";
    }
    void nameCaptionIsNoName() {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        form.name = name.toStdString();
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(CellText(sheet, Cell::Name), heading);
    }

    void rejectedHourStops() {
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "25:00");
        ScriptedBoxes boxes;
        boxes.answers = {Answer::No};
        ChartSheet sheet;
        QVERIFY(!RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(boxes.shown.size(), 1u);
        QCOMPARE(form.hour, std::string());  // the box shows its caption again
        QCOMPARE(form.state.hourState, HourState::Rejected);
        QCOMPARE(CellText(sheet, Cell::YearStem), QString("11"));
        QCOMPARE(boxes.unexpectedQuestions, 0);
    }

    // An unknown hour hides the hour pillar and the heading's hour; the next
    // chart with a known hour brings them back.
    void unknownHourThenKnownHour() {
        ChartSheet sheet;
        ScriptedBoxes boxes;
        FakeForm unknown = Birth(Era::Showa, "59", "2", "4", "時刻");
        QVERIFY(RunChartCommand(unknown, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(unknown.hour, std::string("時刻不明"));
        QCOMPARE(unknown.state.hourState, HourState::Unknown);
        for (Cell label : kHourPillarCells) QVERIFY(!sheet.visible(label));
        QVERIFY(!sheet.visible(Cell::Hour));
        QVERIFY(!sheet.visible(Cell::BornWord));
        QVERIFY(sheet.visible(Cell::HourHeading));
        QCOMPARE(PillarOf(sheet, kDayPillar), QString("戊辰"));

        sheet.markEmpty();
        FakeForm known = Birth(Era::Showa, "59", "2", "4", "7:30");
        QVERIFY(RunChartCommand(known, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(known.hour, std::string("7:30"));  // the typed time stays; the heading shows its slot
        for (Cell label : kHourPillarCells) QVERIFY(sheet.visible(label));
        QVERIFY(sheet.visible(Cell::Hour));
        QVERIFY(sheet.visible(Cell::BornWord));
        QCOMPARE(CellText(sheet, Cell::Hour), QString("7時～9時"));
        QCOMPARE(PillarOf(sheet, kHourPillar), QString("丙辰"));
        QVERIFY(boxes.shown.empty());
    }

    // Without the empty mark the typed hour is not converted again.
    void chartOnDisplaySkipsHourConversion() {
        ChartSheet sheet;
        ScriptedBoxes boxes;
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "時刻");
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        form.hour = "時刻";
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        QCOMPARE(form.hour, std::string("時刻"));
        QVERIFY(!sheet.visible(Cell::Hour));
        QVERIFY(boxes.shown.empty());
    }

    void specialStarsFollowTheChart() {
        FakeForm form = Birth(Era::Showa, "59", "2", "4", "11時～13時");
        ScriptedBoxes boxes;
        ChartSheet sheet;
        QVERIFY(RunChartCommand(form, boxes, kCurrentMonthDayStageOnly, sheet));
        // Day stem 戊 at 午 carries 羊刃; day branch 辰 puts 駅馬/凶馬 on 寅 only.
        QVERIFY(CellText(sheet, Cell::HourSpecial).contains("・羊刃\r\n"));
        QVERIFY(!CellText(sheet, Cell::DaySpecial).contains("馬"));
        for (Cell label : {Cell::YearSpecial, Cell::MonthSpecial, Cell::DaySpecial, Cell::HourSpecial}) {
            const QString box = CellText(sheet, label);
            QVERIFY2(box.isEmpty() || (box.startsWith("・") && box.endsWith("\r\n")), qPrintable(box));
        }
    }
};

QTEST_APPLESS_MAIN(TestChartDriver)
#include "test_chart_driver.moc"
