// What the birth time decides: the instant rule (節入り時刻で判定) compares the
// birth with the month's 節, and the summers of 1948–1951 take the clock back
// an hour. Pillars are written as the chart window shows them.
//
// 立春 2021 fell at 2021-02-03 23:58:48 JST (the national observatory's 暦要項
// for 令和3年 gives 23:59); the year 2020 is 庚子, its 丑 month 己丑; 2021 is 辛丑,
// its 寅 month 庚寅.
#include <QtTest>

#include "chart/chart_driver.hpp"
#include "engine/hour_entry.hpp"
#include "tests/support/fake_form.hpp"
#include "tests/support/qt_strings.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using kesora::testing::FakeForm;
using kesora::testing::Q;
using kesora::testing::ScriptedBoxes;
using kesora::testing::Seen;

namespace {

QString Name(const Pillar& p) { return Q(kStems[std::size_t(p.stem)]) + Q(kBranches[std::size_t(p.branch)]); }
QString Name(const std::optional<Pillar>& p) { return p ? Name(*p) : QString("-"); }

// Year, month, day, hour pillars as "庚子 己丑 … …".
QString Pillars(const ChartPillars& p) {
    return Name(p.year) + " " + Name(p.month) + " " + Name(p.day) + " " + Name(p.hour);
}

QString Notes(const ChartValue& chart) {
    QStringList lines;
    for (const std::string& note : chart.notes) lines << Q(note);
    return lines.join("|");
}

struct Cast {
    FakeForm form;
    ScriptedBoxes boxes;
    ChartSheet sheet;
    std::optional<ChartValue> chart;
    bool shown = false;

    Cast(const char* year, const char* month, const char* day, const char* hour, ChartOptions options,
         std::deque<Answer> answers = {}) {
        form.era = Era::Seireki;
        form.year = year;
        form.month = month;
        form.day = day;
        form.hour = hour;
        boxes.answers = std::move(answers);
        shown = RunChartCommand(form, boxes, options, sheet, &chart);
    }
};

constexpr ChartOptions kAtInstant{EntryDayRule::AtInstant, false, true};
constexpr ChartOptions kCurrentMonth{EntryDayRule::CurrentMonth, false, true};
constexpr ChartOptions kNoSummerTime{EntryDayRule::CurrentMonth, false, false};

const QString kOldYear = "庚子 己丑";
const QString kNewYear = "辛丑 庚寅";

}  // namespace

class TestBirthTimeRules : public QObject {
    Q_OBJECT
private slots:
    void instantRuleAroundSpringStart_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("yearAndMonth");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("otherYearAndMonth");  // empty: no other chart
        QTest::newRow("typed 23:50, before the instant") << "3"
                                                         << "23:50" << kOldYear << ""
                                                         << "";
        QTest::newRow("typed 23:59, the minute after") << "3"
                                                       << "23:59" << kNewYear << ""
                                                       << "";
        // A typed time is the whole of its minute: the 節's own minute cannot tell.
        QTest::newRow("typed 23:57, the minute before the 節's") << "3"
                                                                 << "23:57" << kOldYear << ""
                                                                 << "";
        QTest::newRow("typed 23時58分, the 節's own minute")
            << "3"
            << "23時58分" << kNewYear
            << "節入り 2月3日 23:58:48（立春）。時刻は分単位で、この1分の途中のため月柱が変わる可能性があります"
               "（節入り後として計算）"
            << kOldYear;
        QTest::newRow("slot wholly before") << "3"
                                            << "21時～23時" << kOldYear << ""
                                            << "";
        QTest::newRow("slot holding the instant")
            << "3"
            << "23時～24時" << kNewYear << "節入り 2月3日 23:58。この時間帯の途中のため月柱が変わる可能性があります"
            << kOldYear;
        QTest::newRow("hour unknown on the entry day")
            << "3"
            << "時刻" << kNewYear << "節入り 2月3日 23:58。生まれた時刻が分からないため月柱が変わる可能性があります"
            << kOldYear;
        QTest::newRow("hour unknown the day before") << "2"
                                                     << "時刻" << kOldYear << ""
                                                     << "";
        QTest::newRow("hour unknown the day after") << "4"
                                                    << "時刻" << kNewYear << ""
                                                    << "";
        QTest::newRow("slot of the next morning") << "4"
                                                  << "24時～1時" << kNewYear << ""
                                                  << "";
    }
    void instantRuleAroundSpringStart() {
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(QString, yearAndMonth);
        QFETCH(QString, notes);
        QFETCH(QString, otherYearAndMonth);
        Cast cast("2021", "2", qPrintable(day), qPrintable(hour), kAtInstant);
        QVERIFY(cast.shown);
        QVERIFY(cast.chart);
        QCOMPARE(Pillars(cast.chart->pillars()).left(5), yearAndMonth);
        QCOMPARE(Notes(*cast.chart), notes);
        QCOMPARE(cast.chart->monthUncertain, !otherYearAndMonth.isEmpty());
        QCOMPARE(cast.chart->other ? Pillars(*cast.chart->other).left(5) : QString(), otherYearAndMonth);
        if (cast.chart->other) {
            // Only the side of the 節 differs: the day and hour pillars stay.
            QCOMPARE(Name(cast.chart->other->day), Name(cast.chart->day.pillar));
            QCOMPARE(Name(cast.chart->other->hour), Name(cast.chart->pillars().hour));
        }
        // The note line and the other chart reach the sheet the window shows.
        QCOMPARE(Q(cast.sheet.text(Cell::Notes)), notes);
        QCOMPARE(cast.sheet.visible(Cell::Notes), !notes.isEmpty());
        const QString otherShown = Q(cast.sheet.text(Cell::OtherChart));
        if (otherYearAndMonth.isEmpty()) QCOMPARE(otherShown, QString());
        else
            QVERIFY2(otherShown.startsWith("年柱 " + otherYearAndMonth.section(' ', 0, 0) + "　月柱 " +
                                           otherYearAndMonth.section(' ', 1, 1)),
                     qPrintable(otherShown));
        QVERIFY(cast.boxes.shown.empty());
    }

    // The engine takes any day number (the boxes refuse a day past 31 before
    // it gets there): a far one is counted in days, never met with the
    // instant's milliseconds (which would overflow).
    void farDaysUnderTheInstantRule_data() {
        QTest::addColumn<qint64>("day");
        QTest::newRow("far ahead") << qint64(999999999999);
        QTest::newRow("far back") << qint64(-999999999999);
    }
    void farDaysUnderTheInstantRule() {
        QFETCH(qint64, day);
        BirthOnClock clock{2021, 2, day};
        clock.typedTime = TypedTime{7, 15};
        clock.slot = SlotIndexOfTime(*clock.typedTime);
        const ChartValue chart = ComputeChartValue(ToStandardTime(clock, kAtInstant.correctSummerTime), kAtInstant);
        QVERIFY(!chart.monthUncertain);
        QCOMPARE(chart.daysSinceEntry, day < 0 ? 21 : 31);
    }

    // Under the day rules the same births know only the day, and say nothing more.
    void dayRulesKeepTheirDays() {
        Cast typed("2021", "2", "3", "23:50", kCurrentMonth);
        QCOMPARE(Pillars(typed.chart->pillars()).left(5), kNewYear);
        QVERIFY(typed.chart->notes.empty());
        QVERIFY(!typed.chart->other);
        QCOMPARE(Q(typed.sheet.text(Cell::Notes)), QString());
        QVERIFY(!typed.sheet.visible(Cell::Notes));
    }

    // The hidden stems follow the side the instant gives: before the 節 they
    // take the month's last range, from it the days counted from its day (the
    // late-night hour, as always, counting as the next day).
    void hiddenStemsFollowTheInstant() {
        Cast before("2021", "2", "3", "23:50", kAtInstant);
        QCOMPARE(before.chart->daysSinceEntry, 21);
        Cast after("2021", "2", "3", "23:59", kAtInstant);
        QCOMPARE(after.chart->entryDay, 3);
        QCOMPARE(after.chart->daysSinceEntry, 1);
        Cast nextMorning("2021", "2", "4", "10:00", kAtInstant);
        QCOMPARE(nextMorning.chart->daysSinceEntry, 1);
    }

    void summerTime_data() {
        QTest::addColumn<QString>("date");  // y-m-d
        QTest::addColumn<QString>("hour");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("dayAndHour");  // as the chart shows them
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("otherHour");
        // 1949-07-01 is a 壬辰 day (卯 hour 癸卯, 辰 hour 甲辰); 1949-06-30 辛卯, whose late 子 hour is 庚子;
        // 1952-07-01 戊申 (辰 hour 丙辰). Counted from 1949-10-01, a 甲子 day.
        QTest::newRow("typed 7:15 is 6:15 standard") << "1949-7-1"
                                                     << "7:15" << true << "壬辰 癸卯"
                                                     << "夏時刻のため1時間戻して計算"
                                                     << "";
        QTest::newRow("not corrected when switched off") << "1949-7-1"
                                                         << "7:15" << false << "壬辰 甲辰"
                                                         << ""
                                                         << "";
        QTest::newRow("a slot reaches into the hour before")
            << "1949-7-1"
            << "7時～9時" << true << "壬辰 甲辰"
            << "夏時刻のため1時間戻して計算。時柱は5時～7時の可能性もあります"
            << "癸卯";
        QTest::newRow("past midnight on the clock is the evening before") << "1949-7-1"
                                                                          << "0:30" << true << "辛卯 庚子"
                                                                          << "夏時刻のため1時間戻して計算"
                                                                          << "";
        QTest::newRow("the first slot is the late-night slot of the day before") << "1949-7-1"
                                                                                 << "24時～1時" << true << "辛卯 庚子"
                                                                                 << "夏時刻のため1時間戻して計算"
                                                                                 << "";
        QTest::newRow("after the last summer") << "1952-7-1"
                                               << "7:15" << true << "戊申 丙辰"
                                               << ""
                                               << "";
    }
    void summerTime() {
        QFETCH(QString, date);
        QFETCH(QString, hour);
        QFETCH(bool, correct);
        QFETCH(QString, dayAndHour);
        QFETCH(QString, notes);
        QFETCH(QString, otherHour);
        const QStringList ymd = date.split('-');
        const ChartOptions options{EntryDayRule::CurrentMonth, false, correct};
        Cast cast(qPrintable(ymd[0]), qPrintable(ymd[1]), qPrintable(ymd[2]), qPrintable(hour), options);
        QVERIFY(cast.chart);
        const ChartPillars p = cast.chart->pillars();
        QCOMPARE(Name(p.day) + " " + Name(p.hour), dayAndHour);
        QCOMPARE(Notes(*cast.chart), notes);
        QCOMPARE(cast.chart->other ? Name(cast.chart->other->hour) : QString(), otherHour);
        QCOMPARE(cast.chart->summerTimeCorrected, !notes.isEmpty());
        QVERIFY(cast.boxes.shown.empty());
    }

    // The spring hour that never was is refused; nothing is cast.
    void skippedSpringHourIsRefused() {
        Cast cast("1948", "5", "2", "0:30", kCurrentMonth);
        QVERIFY(!cast.shown);
        QVERIFY(!cast.chart);
        QCOMPARE(cast.boxes.shown.size(), 1u);
        QCOMPARE(Seen(cast.boxes.shown[0]),
                 QString("inform|Kesora|夏時刻が始まった日の0時台は、時計を1時間進めたためありませんでした。\r\n"
                         "時刻をお確かめください。"));
        QCOMPARE(cast.form.hourFocused, 1);
        // Not a summer-time question when summer time is not corrected.
        Cast asTyped("1948", "5", "2", "0:30", kNoSummerTime);
        QVERIFY(asTyped.shown);
        QVERIFY(asTyped.boxes.shown.empty());
    }

    // The autumn hour that came twice: はい is the first (summer time), the
    // evening before on the standard clock; いいえ the second.
    void repeatedAutumnHourIsAsked_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("dayAndHour");
        // 1948-09-12 is a 庚子 day (子 hour 丙子); 1948-09-11 己亥, whose late 子 hour is 丙子.
        QTest::newRow("はい: summer time") << Answer::Yes << "己亥 丙子";
        QTest::newRow("いいえ: standard time") << Answer::No << "庚子 丙子";
    }
    void repeatedAutumnHourIsAsked() {
        QFETCH(Answer, answer);
        QFETCH(QString, dayAndHour);
        Cast cast("1948", "9", "12", "0:30", kCurrentMonth, {answer});
        QVERIFY(cast.chart);
        QCOMPARE(cast.boxes.shown.size(), 1u);
        QCOMPARE(Seen(cast.boxes.shown[0]),
                 QString("ask|Kesora|夏時刻が終わった日の0時台は2回ありました。\r\n1回目（夏時刻）の生まれですか。"));
        const ChartPillars p = cast.chart->pillars();
        QCOMPARE(Name(p.day) + " " + Name(p.hour), dayAndHour);
    }
};

QTEST_APPLESS_MAIN(TestBirthTimeRules)
#include "test_birth_time_rules.moc"
