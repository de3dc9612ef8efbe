// The days the eras began, the era of a date and the lengths of months.
#include <QtTest>

#include "engine/era_dates.hpp"
#include "tests/support/qt_strings.hpp"

using namespace kesora;
using kesora::testing::Q;

namespace {

// Checks the era table against Gregorian dates and the month lengths. EraDateText renders an
// optional EraDate as the era's name followed by its year number, or "none" when there is no
// value, so each era row compares as a single string. tableAgreesWithTheEraYears walks kEraStarts
// in order and ties each start to WesternYear, EraFirstDay and NextEraStart.
QString EraDateText(const std::optional<EraDate>& date) {
    if (!date) return "none";
    return Q(EraName(date->era)) + QString::number(date->year);
}

}  // namespace

class TestEraDates : public QObject {
    Q_OBJECT
private slots:
    // Each change of era, the last day of one era and the first of the next.
    void eraOfADate_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("eraDate");
        // This day lies before the table's first day, so EraDateOf is expected to return no value.
        QTest::newRow("1872-12-31, lunisolar") << qint64(1872) << 12 << 31 << "none";
        // The first day in the table is already 明治 year 6, not year 1.
        QTest::newRow("1873-01-01") << qint64(1873) << 1 << 1 << "明治6";
        QTest::newRow("1912-07-29") << qint64(1912) << 7 << 29 << "明治45";
        QTest::newRow("1912-07-30") << qint64(1912) << 7 << 30 << "大正1";
        QTest::newRow("1926-12-24") << qint64(1926) << 12 << 24 << "大正15";
        QTest::newRow("1926-12-25") << qint64(1926) << 12 << 25 << "昭和1";
        QTest::newRow("1989-01-07") << qint64(1989) << 1 << 7 << "昭和64";
        QTest::newRow("1989-01-08") << qint64(1989) << 1 << 8 << "平成1";
        QTest::newRow("2019-04-30") << qint64(2019) << 4 << 30 << "平成31";
        QTest::newRow("2019-05-01") << qint64(2019) << 5 << 1 << "令和1";
        // The latest era keeps counting with no end: 2100 − 2019 + 1 = 82.
        QTest::newRow("2100-12-31") << qint64(2100) << 12 << 31 << "令和82";
    }
    void eraOfADate() {
        QFETCH(qint64, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, eraDate);
        QCOMPARE(EraDateText(EraDateOf({year, month, day})), eraDate);
    }

    // The table agrees with the era years: each era's first day lies in its
    // year 1 (明治 in year 6, where it is first cast), and the eras follow
    // each other in order.
    void tableAgreesWithTheEraYears() {
        for (std::size_t i = 0; i < kEraStarts.size(); ++i) {
            const EraStart& start = kEraStarts[i];
            // 明治 is checked against year 6 to match the first row of eraOfADate; every other era
            // starts at year 1.
            const std::int64_t firstYear = start.era == Era::Meiji ? 6 : 1;
            QCOMPARE(WesternYear(start.era, firstYear), start.firstDay.year);
            QCOMPARE(EraFirstDay(start.era), std::optional(start.firstDay));
            if (i + 1 < kEraStarts.size()) {
                // Each start must fall strictly before the next, and NextEraStart must name the
                // next row's era.
                QVERIFY(IsEarlier(start.firstDay, kEraStarts[i + 1].firstDay));
                QCOMPARE(NextEraStart(start.era)->era, kEraStarts[i + 1].era);
            } else {
                // The last era in the table has no successor.
                QVERIFY(!NextEraStart(start.era));
            }
        }
        // Seireki has no row in kEraStarts, so it has neither a first day nor a next era.
        QVERIFY(!EraFirstDay(Era::Seireki));
        QVERIFY(!NextEraStart(Era::Seireki));
    }

    void daysInMonth_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("January") << qint64(2023) << 1 << 31;
        QTest::newRow("February 2023") << qint64(2023) << 2 << 28;
        QTest::newRow("February 2024, leap") << qint64(2024) << 2 << 29;
        // 1900 divides by 100 but not by 400, so it has no leap day. 2000 divides by 400 and keeps
        // one.
        QTest::newRow("February 1900, no leap day") << qint64(1900) << 2 << 28;
        QTest::newRow("February 2000, leap") << qint64(2000) << 2 << 29;
        QTest::newRow("February 2100, no leap day") << qint64(2100) << 2 << 28;
        QTest::newRow("April") << qint64(2023) << 4 << 30;
        QTest::newRow("November") << qint64(1990) << 11 << 30;
        QTest::newRow("December") << qint64(1990) << 12 << 31;
    }
    void daysInMonth() {
        QFETCH(qint64, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DaysInMonth(year, month), days);
    }
};

QTEST_APPLESS_MAIN(TestEraDates)
#include "test_era_dates.moc"
