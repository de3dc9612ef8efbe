// Japan's summer time of 1948–1951 against the system's time-zone database
// (tzdata, zone Asia/Tokyo): every quarter hour of the wall clock from 1948
// to 1951 is classified as the database shows it — once in standard time,
// once in summer time, never (spring), or twice (autumn).
#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <map>
#include <tuple>

#include "calendar/summer_time.hpp"

using namespace kesora::calendar;

namespace {

struct WallClock {
    int year, month, day, hour, minute;
    friend auto operator<=>(const WallClock&, const WallClock&) = default;
};

struct Seen {
    int times = 0;
    bool summer = false;
};

// The wall clock of Tokyo at each quarter hour of UTC over the years, as tzdata tells it.
std::map<WallClock, Seen> ClockFaces(std::time_t from, std::time_t to) {
    std::map<WallClock, Seen> faces;
    for (std::time_t t = from; t < to; t += 15 * 60) {
        std::tm local{};
        localtime_r(&t, &local);
        Seen& seen = faces[{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min}];
        ++seen.times;
        seen.summer = seen.summer || local.tm_isdst > 0;
    }
    return faces;
}

}  // namespace

class TestSummerTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QFile::exists("/usr/share/zoneinfo/Asia/Tokyo")) QFAIL("tzdata's Asia/Tokyo is missing (install tzdata)");
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
    }

    void everyQuarterHourAsTheTimeZoneDatabaseHasIt() {
        // From 1948-01-01 0:00 to 1952-01-01 0:00, Tokyo time.
        std::tm start{};
        start.tm_year = 1948 - 1900;
        start.tm_mon = 0;
        start.tm_mday = 1;
        start.tm_isdst = 0;
        std::tm end = start;
        end.tm_year = 1952 - 1900;
        const std::map<WallClock, Seen> faces = ClockFaces(std::mktime(&start), std::mktime(&end));
        QVERIFY(faces.size() > 100'000);

        int skipped = 0, repeated = 0, summer = 0;
        for (CivilDate date{1948, 1, 1}; date.year < 1952; date = DateOfDaysSinceEpoch(DaysSinceEpoch(date) + 1)) {
            for (int hour = 0; hour < 24; ++hour) {
                for (int minute = 0; minute < 60; minute += 15) {
                    const auto found = faces.find({int(date.year), date.month, date.day, hour, minute});
                    const Seen seen = found == faces.end() ? Seen{} : found->second;
                    const ClockTime expected = seen.times == 0   ? ClockTime::Skipped
                                               : seen.times == 2 ? ClockTime::Repeated
                                               : seen.summer     ? ClockTime::Summer
                                                                 : ClockTime::Standard;
                    const ClockTime got = ClassifyClockTime(date, hour, minute);
                    if (got != expected)
                        QFAIL(qPrintable(QString("%1-%2-%3 %4:%5 classified %6, tzdata says %7")
                                             .arg(qint64(date.year))
                                             .arg(date.month)
                                             .arg(date.day)
                                             .arg(hour)
                                             .arg(minute)
                                             .arg(int(got))
                                             .arg(int(expected))));
                    skipped += got == ClockTime::Skipped;
                    repeated += got == ClockTime::Repeated;
                    summer += got == ClockTime::Summer;
                }
            }
        }
        // Four springs and four autumns of one hour each.
        QCOMPARE(skipped, 4 * 4);
        QCOMPARE(repeated, 4 * 4);
        QVERIFY(summer > 4 * 120 * 24 * 4);
    }

    void midnightAsHour24IsTheNextDay() {
        // Saturday 24:00 before the first summer-time Sunday is that Sunday's 0:00, which never happened.
        QCOMPARE(ClassifyClockTime({1948, 5, 1}, 24, 30), ClockTime::Skipped);
        QCOMPARE(ClassifyClockTime({1951, 9, 8}, 24, 0), ClockTime::Repeated);
        QCOMPARE(ClassifyClockTime({1951, 12, 31}, 24, 0), ClockTime::Standard);
    }
};

QTEST_APPLESS_MAIN(TestSummerTime)
#include "test_summer_time.moc"
