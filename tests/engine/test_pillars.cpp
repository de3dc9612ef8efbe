// Year, month, day and hour pillars and the solar-term entry days.
#include <QtTest>

#include "calendar/japan_time.hpp"
#include "calendar/solar_terms.hpp"
#include "engine/cycle.hpp"
#include "engine/pillars.hpp"
#include "engine/solar_terms.hpp"
#include "tests/support/qt_strings.hpp"

using namespace kesora;
using kesora::testing::Q;
using kesora::testing::Seen;

namespace {

// Checks the four pillars. LookUpEntryDay gives the day each solar month opens: from a table for
// 1912 to 2018, and from the terms in Japan Standard Time outside it. ComputeYearMonthPillars
// combines a date with that day under an EntryDayRule. DayNumber places a date in the 60-day
// cycle, and ComputeHourPillar derives the hour pillar from a slot and a day number. Pair prints a
// cycle number as its stem followed by its branch. IsLeap, DayNumberByClosedFormula and the local
// DaysInMonth are independent references that the engine is compared against.
QString Pair(int n) { return Q(StemOfNumber(n)) + Q(BranchOfNumber(n)); }

// Gregorian rule: 1900 is a common year and 2000 is a leap year.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The closed formula the day pillar was first defined by, exact for 1900..2099.
int DayNumberByClosedFormula(int y, int m, int d) {
    // Days before each month in a common year. February's leap day is added separately in s.
    static constexpr int kMonthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Worked example for 2000-01-01: n = 137, a = 5·(136 % 12) = 20, q = 34, c = 0 because 2000 is
    // a leap year, s = 1, giving dn = 55.
    const int n = y - 1863;
    const int a = 5 * ((n - 1) % 12);
    const int q = n / 4;
    const bool fractional = n % 4 != 0;
    const int c = (!IsLeap(y) && fractional) ? 1 : 0;
    const int s = kMonthStart[m - 1] + d + ((IsLeap(y) && m > 2) ? 1 : 0);
    // The sum always exceeds 0 here, and the loop folds it into 1..60.
    int dn = a + q + c + s;
    while (dn > 60) dn -= 60;
    return dn;
}

// Month lengths for walking every real day in dayNumberIsContinuousOverCenturies.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

class TestPillars : public QObject {
    Q_OBJECT
private slots:
    void entryDays_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("entryDay");
        // The first and last rows of the table are 1912 January and 2018 December.
        QTest::newRow("1912 Jan, first row") << 1912 << 1 << 7;
        QTest::newRow("1984 Feb 立春") << 1984 << 2 << 5;
        QTest::newRow("1990 Jan 小寒") << 1990 << 1 << 5;
        QTest::newRow("1941 Nov") << 1941 << 11 << 7;
        QTest::newRow("1965 Jan") << 1965 << 1 << 5;
        QTest::newRow("2018 Dec, last row") << 2018 << 12 << 7;
        QTest::newRow("2018 May") << 2018 << 5 << 5;
        // After the table: the observatory's 立春 2019 is 2月4日 12:14, 啓蟄 2020 3月5日 11:57 (JST).
        QTest::newRow("2019 Feb 立春") << 2019 << 2 << 4;
        QTest::newRow("2020 Mar 啓蟄") << 2020 << 3 << 5;
        // 立春 2021 at 23:58:48 JST, the first 3 February since 1897.
        QTest::newRow("2021 Feb 立春") << 2021 << 2 << 3;
        // Months outside 1..12 are expected to give 7.
        QTest::newRow("month 0") << 1984 << 0 << 7;
        QTest::newRow("month 13") << 1984 << 13 << 7;
    }
    void entryDays() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, entryDay);
        QCOMPARE(LookUpEntryDay(year, month), entryDay);
    }

    // After the table, and before it back to 1873, a month's entry day is the
    // Japanese civil day of its 節.
    void entryDaysOutsideTableFollowTheTerms() {
        for (std::int64_t year = 1873; year <= 2100; ++year) {
            // Jumps over 1912..2018, the years the table decides, which entryDays and
            // tableDiffersFromAstronomyIn49Cells cover.
            if (year == 1912) year = 2019;
            for (int month = 1; month <= 12; ++month) {
                // The term's instant, read on the Japan Standard Time clock, must fall in the same
                // year and month before its day is compared.
                const auto instant = calendar::MonthOpeningInstant(year, month);
                QVERIFY(instant.has_value());
                const calendar::CivilDate day = calendar::JapanStandardClock(*instant).reading.date;
                QCOMPARE(day.year, year);
                QCOMPARE(day.month, month);
                // The comparison is done by hand so the failure message can name the year, month,
                // table day and term day.
                if (LookUpEntryDay(year, month) != day.day)
                    QFAIL(qPrintable(QString("%1-%2: %3, the term falls on the %4")
                                         .arg(year)
                                         .arg(month)
                                         .arg(LookUpEntryDay(year, month))
                                         .arg(day.day)));
            }
        }
    }

    // The table stays as users know it, also where it is a day off the
    // astronomical instant (49 of its 1,284 cells).
    void tableKeepsItsDays_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("tableDay");
        QTest::newRow("1964 白露 at 23:59:26 on the 7th") << 1964 << 9 << 8;
        QTest::newRow("1954 芒種") << 1954 << 6 << 7;
        QTest::newRow("1962 寒露") << 1962 << 10 << 8;
        QTest::newRow("1986 小寒") << 1986 << 1 << 5;
    }
    void tableKeepsItsDays() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, tableDay);
        QCOMPARE(LookUpEntryDay(year, month), tableDay);
        const auto instant = calendar::MonthOpeningInstant(year, month);
        QVERIFY(instant.has_value());
        // Each row is a cell where the table and the clock disagree. For example, 1964 白露 falls at
        // 23:59:26 on the 7th, yet the table says the 8th.
        QVERIFY(calendar::JapanStandardClock(*instant).reading.date.day != tableDay);
    }
    void tableDiffersFromAstronomyIn49Cells() {
        int differing = 0;
        for (int year = 1912; year <= 2018; ++year)
            for (int month = 1; month <= 12; ++month)
                if (LookUpEntryDay(year, month) !=
                    calendar::JapanStandardClock(*calendar::MonthOpeningInstant(year, month)).reading.date.day)
                    ++differing;
        // 49 of the 107 × 12 = 1,284 table cells.
        QCOMPARE(differing, 49);
    }

    // Years the driver can reach after a Yes to an era question answer at once.
    void entryDaysOfAbsurdYears() {
        // Even at the extremes of std::int64_t, every month must get an entry day between 2 and 10
        // without failing.
        for (std::int64_t year : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-5000}, std::int64_t{0},
                                  std::int64_t{999'999'999}, std::numeric_limits<std::int64_t>::max()})
            for (int month = 1; month <= 12; ++month) {
                const int day = LookUpEntryDay(year, month);
                QVERIFY2(day >= 2 && day <= 10, qPrintable(QString("%1-%2: %3").arg(year).arg(month).arg(day)));
            }
    }

    void yearAndMonthPillars_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("entryDayInPreviousMonth");
        QTest::addColumn<QString>("yearPillar");
        QTest::addColumn<QString>("monthPillar");
        // On 1984-02-04, the day before 立春 on the 5th, the date keeps the previous year 癸亥 and the
        // month 乙丑. With the PreviousMonth rule, the entry day itself still counts as the old
        // month, and the switch moves to the next day.
        QTest::newRow("day before 立春") << 1984 << 2 << 4 << false << "癸亥"
                                         << "乙丑";
        QTest::newRow("立春, current month") << 1984 << 2 << 5 << false << "甲子"
                                             << "丙寅";
        QTest::newRow("立春, previous month") << 1984 << 2 << 5 << true << "癸亥"
                                              << "乙丑";
        QTest::newRow("day after 立春, previous month") << 1984 << 2 << 6 << true << "甲子"
                                                        << "丙寅";
        QTest::newRow("小寒 1990") << 1990 << 1 << 5 << false << "己巳"
                                   << "丁丑";
        QTest::newRow("before 小寒 1990") << 1990 << 1 << 4 << false << "己巳"
                                          << "丙子";
        QTest::newRow("1949-10-01") << 1949 << 10 << 1 << false << "己丑"
                                    << "癸酉";
        QTest::newRow("2000-01-01") << 2000 << 1 << 1 << false << "己卯"
                                    << "丙子";
        QTest::newRow("2018-12-31") << 2018 << 12 << 31 << false << "戊戌"
                                    << "甲子";
        QTest::newRow("2020-03-04 before 啓蟄") << 2020 << 3 << 4 << false << "庚子"
                                                << "戊寅";
        QTest::newRow("2020-03-06 after 啓蟄 (5th)") << 2020 << 3 << 6 << false << "庚子"
                                                     << "己卯";
        QTest::newRow("2020-03-05 啓蟄, previous month") << 2020 << 3 << 5 << true << "庚子"
                                                         << "戊寅";
        QTest::newRow("2021-02-03 立春") << 2021 << 2 << 3 << false << "辛丑"
                                         << "庚寅";
        // January 31 lies before 立春, so it still belongs to the 丑 month of the 癸亥 year.
        QTest::newRow("丑 month of a 癸 year wraps") << 1984 << 1 << 31 << false << "癸亥"
                                                     << "乙丑";
        QTest::newRow("1983 is 癸亥") << 1983 << 6 << 30 << false << "癸亥"
                                      << "戊午";
        QTest::newRow("1911 before the table") << 1911 << 6 << 6 << false << "辛亥"
                                               << "癸巳";
        // A year before the table and before 1864 still gets pillars.
        QTest::newRow("year far before 1864") << 1500 << 5 << 20 << false << "庚申"
                                              << "辛巳";
    }
    void yearAndMonthPillars() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, entryDayInPreviousMonth);
        QFETCH(QString, yearPillar);
        QFETCH(QString, monthPillar);
        const EntryDayRule rule = entryDayInPreviousMonth ? EntryDayRule::PreviousMonth : EntryDayRule::CurrentMonth;
        const YearMonthPillars p = ComputeYearMonthPillars(year, month, day, LookUpEntryDay(year, month), rule);
        QCOMPARE(Pair(p.yearNumber), yearPillar);
        QCOMPARE(Pair(p.monthNumber), monthPillar);
        // Year numbers run from 0 to 59, while month numbers run from 1 to 60.
        QVERIFY(p.yearNumber >= 0 && p.yearNumber <= 59);
        QVERIFY(p.monthNumber >= 1 && p.monthNumber <= 60);
    }

    // Each solar-term month takes its branch from the month it opens, whatever the year.
    void monthBranchFollowsPillarMonth() {
        // Indexed by month − 1: the solar month opening in January takes 丑, the one opening in
        // February takes 寅, and so on.
        static const char* kBranchOfPillarMonth[] = {"丑", "寅", "卯", "辰", "巳", "午",
                                                     "未", "申", "酉", "戌", "亥", "子"};
        for (int year = 1912; year <= 1971; ++year) {
            for (int month = 1; month <= 12; ++month) {
                // Day 20 is taken to lie after each month's entry day in these years, so
                // pillarMonth should equal the calendar month.
                const auto p =
                    ComputeYearMonthPillars(year, month, 20, LookUpEntryDay(year, month), EntryDayRule::CurrentMonth);
                QCOMPARE(p.pillarMonth, month);
                QCOMPARE(Q(BranchOfNumber(p.monthNumber)), QString::fromUtf8(kBranchOfPillarMonth[month - 1]));
            }
        }
    }

    void dayPillars_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("pillar");
        QTest::newRow("1949-10-01") << 1949 << 10 << 1 << "甲子";
        QTest::newRow("2000-01-01") << 2000 << 1 << 1 << "戊午";
        QTest::newRow("2001-01-01") << 2001 << 1 << 1 << "甲子";
        QTest::newRow("2000-03-01") << 2000 << 3 << 1 << "戊午";
        QTest::newRow("1912-01-01") << 1912 << 1 << 1 << "丙子";
        QTest::newRow("1984-02-04") << 1984 << 2 << 4 << "戊辰";
        QTest::newRow("2018-12-31") << 2018 << 12 << 31 << "丁酉";
        // Past 2099 the calendar, not the old closed formula, decides: 36525 days after 2000-01-01.
        QTest::newRow("2100-01-01") << 2100 << 1 << 1 << "癸卯";
        // Days past a month's end roll forward: February 31 is March 3 after a 28-day February and
        // March 2 after a 29-day one.
        QTest::newRow("31 Feb is 3 Mar in a common year") << 1985 << 2 << 31 << Pair(DayNumber(1985, 3, 3));
        QTest::newRow("31 Feb is 2 Mar in a leap year") << 1984 << 2 << 31 << Pair(DayNumber(1984, 3, 2));
    }
    void dayPillars() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, pillar);
        QCOMPARE(Pair(DayNumber(year, month, day)), pillar);
    }

    // The calendar computation must agree with the closed formula wherever that
    // formula holds, including days past the end of a month.
    void dayNumberAgreesWithClosedFormula1900To2099() {
        // d runs to 31 in every month, so overflowing days such as February 30 are compared too.
        for (int y = 1900; y <= 2099; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 31; ++d)
                    if (DayNumber(y, m, d) != DayNumberByClosedFormula(y, m, d))
                        QFAIL(qPrintable(QString("%1-%2-%3").arg(y).arg(m).arg(d)));
    }

    // Beyond 1900..2099 consecutive calendar days still step through the cycle,
    // across century years that are and are not leap years.
    void dayNumberIsContinuousOverCenturies() {
        for (int y : {1500, 1600, 1700, 1800, 1899, 2100, 2200, 2400, 9999}) {
            // previous starts at the prior year's December 31. Each day must then be previous % 60
            // + 1, so day 60 is followed by day 1.
            int previous = DayNumber(y - 1, 12, 31);
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                    const int n = DayNumber(y, m, d);
                    QCOMPARE(n, previous % 60 + 1);
                    previous = n;
                }
            }
        }
    }

    void dayNumberStaysInRangeForExtremeYears() {
        // Years far outside any calendar range must still map into 1..60.
        for (qint64 y : {qint64(-999'999'999'999), qint64(-1), qint64(0), qint64(999'999'999'999 + 1988)}) {
            const int n = DayNumber(y, 6, 15);
            QVERIFY2(n >= 1 && n <= 60, qPrintable(QString::number(y)));
        }
    }

    void hourPillars_data() {
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<QString>("hourBox");
        QTest::addColumn<QString>("pillar");
        // The stem of the 子 hour follows the day stem, advancing by two for each day: 甲 gives 甲子,
        // 乙 gives 丙子, 丙 gives 戊子.
        QTest::newRow("甲 day, 子 hour") << 1 << "24時～1時"
                                         << "甲子";
        QTest::newRow("甲 day, 亥 hour") << 1 << "21時～23時"
                                         << "乙亥";
        // The late-night slot 23時～24時 takes the next day's 子 hour: a 甲 day gives 丙子, the same as a
        // 乙 day's 子 hour.
        QTest::newRow("甲 day, late night") << 1 << "23時～24時"
                                            << "丙子";
        QTest::newRow("乙 day, 子 hour") << 2 << "24時～1時"
                                         << "丙子";
        QTest::newRow("丙 day, 子 hour") << 3 << "24時～1時"
                                         << "戊子";
        QTest::newRow("丁 day, 子 hour") << 4 << "24時～1時"
                                         << "庚子";
        QTest::newRow("戊 day, 子 hour") << 5 << "24時～1時"
                                         << "壬子";
        QTest::newRow("戊 day, 午 hour") << 5 << "11時～13時"
                                         << "戊午";
        QTest::newRow("癸 day, 亥 hour") << 10 << "21時～23時"
                                         << "癸亥";
        QTest::newRow("己 day, 丑 hour") << 6 << "1時～3時"
                                         << "乙丑";
        // Day 60 wraps to day 1, so its late-night slot gives 甲子.
        QTest::newRow("癸 day, late night") << 60 << "23時～24時"
                                            << "甲子";
    }
    void hourPillars() {
        QFETCH(int, dayNumber);
        QFETCH(QString, hourBox);
        QFETCH(QString, pillar);
        const HourPillar hour = ComputeHourPillar(hourBox.toStdString(), dayNumber);
        QCOMPARE(Q(hour.stem) + Q(hour.branch), pillar);
    }

    void unknownHourHasNoPillar_data() {
        QTest::addColumn<QString>("hourBox");
        QTest::newRow("placeholder") << "時刻";
        QTest::newRow("unknown") << "時刻不明";
        // ComputeHourPillar takes only exact slot text: a leading blank or a half-width tilde
        // leaves both stem and branch empty.
        QTest::newRow("blank around a slot") << " 7時～9時";
        QTest::newRow("half-width tilde") << "7時~9時";
        QTest::newRow("empty") << "";
    }
    void unknownHourHasNoPillar() {
        QFETCH(QString, hourBox);
        const HourPillar hour = ComputeHourPillar(hourBox.toStdString(), 1);
        QVERIFY(hour.branch.empty());
        QVERIFY(hour.stem.empty());
    }
};

QTEST_APPLESS_MAIN(TestPillars)
#include "test_pillars.moc"
