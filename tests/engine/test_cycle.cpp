// Stems, branches, the sixty-pair cycle, eras and the reading of box numbers.
#include <QtTest>

#include "engine/box_text.hpp"
#include "engine/cycle.hpp"
#include "tests/support/qt_strings.hpp"

using namespace kesora;
using kesora::testing::Q;
using kesora::testing::Seen;

class TestCycle : public QObject {
    Q_OBJECT
private slots:
    void namesOfNumber_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::newRow("1 甲子") << qint64(1) << "甲"
                                << "子";
        QTest::newRow("2 乙丑") << qint64(2) << "乙"
                                << "丑";
        QTest::newRow("11 甲戌") << qint64(11) << "甲"
                                 << "戌";
        QTest::newRow("13 丙子") << qint64(13) << "丙"
                                 << "子";
        QTest::newRow("49 壬子") << qint64(49) << "壬"
                                 << "子";
        QTest::newRow("55 戊午") << qint64(55) << "戊"
                                 << "午";
        QTest::newRow("60 癸亥") << qint64(60) << "癸"
                                 << "亥";
        QTest::newRow("0 reads as 60") << qint64(0) << "癸"
                                       << "亥";
        QTest::newRow("61 outside") << qint64(61) << "えらー"
                                    << "えらー";
        QTest::newRow("-1 outside") << qint64(-1) << "えらー"
                                    << "えらー";
        QTest::newRow("huge outside") << qint64(std::numeric_limits<qint64>::min()) << "えらー"
                                      << "えらー";
    }
    void namesOfNumber() {
        QFETCH(qint64, number);
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        QCOMPARE(Q(StemOfNumber(number)), stem);
        QCOMPARE(Q(BranchOfNumber(number)), branch);
    }

    // Every pair of the cycle appears exactly once over 1..60.
    void cycleHasSixtyDistinctPairs() {
        QSet<QString> pairs;
        for (int n = 1; n <= 60; ++n) pairs.insert(Q(StemOfNumber(n)) + Q(BranchOfNumber(n)));
        QCOMPARE(pairs.size(), 60);
    }

    void stemGroup_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<int>("group");
        QTest::newRow("1") << qint64(1) << 0;
        QTest::newRow("6") << qint64(6) << 0;
        QTest::newRow("16") << qint64(16) << 0;
        QTest::newRow("7") << qint64(7) << 1;
        QTest::newRow("33") << qint64(33) << 2;
        QTest::newRow("49") << qint64(49) << 3;
        QTest::newRow("10") << qint64(10) << 4;
        QTest::newRow("60") << qint64(60) << 4;
        QTest::newRow("0") << qint64(0) << 4;
    }
    void stemGroup() {
        QFETCH(qint64, number);
        QFETCH(int, group);
        QCOMPARE(StemGroup(number), group);
    }

    void yearNumbers_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("cycleYear");
        QTest::newRow("1864 甲子") << qint64(1864) << qint64(1);
        QTest::newRow("1984") << qint64(1984) << qint64(121);
        QTest::newRow("1912") << qint64(1912) << qint64(49);
    }
    void yearNumbers() {
        QFETCH(qint64, year);
        QFETCH(qint64, cycleYear);
        QCOMPARE(CycleYear(year), cycleYear);
    }

    void eras_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("eraYear");
        QTest::addColumn<qint64>("western");
        QTest::newRow("大正1") << "大正" << qint64(1) << qint64(1912);
        QTest::newRow("大正16 beyond the era") << "大正" << qint64(16) << qint64(1927);
        QTest::newRow("昭和1") << "昭和" << qint64(1) << qint64(1926);
        QTest::newRow("昭和59") << "昭和" << qint64(59) << qint64(1984);
        QTest::newRow("平成1") << "平成" << qint64(1) << qint64(1989);
        QTest::newRow("西暦") << "西暦" << qint64(2001) << qint64(2001);
        QTest::newRow("大正0") << "大正" << qint64(0) << qint64(1911);
        QTest::newRow("平成31") << "平成" << qint64(31) << qint64(2019);
        QTest::newRow("令和1") << "令和" << qint64(1) << qint64(2019);
        QTest::newRow("令和82") << "令和" << qint64(82) << qint64(2100);
        QTest::newRow("明治6, the first Gregorian year") << "明治" << qint64(6) << qint64(1873);
        QTest::newRow("明治45") << "明治" << qint64(45) << qint64(1912);
        QTest::newRow("明治5 beyond the calendar") << "明治" << qint64(5) << qint64(1872);
    }
    void eras() {
        QFETCH(QString, name);
        QFETCH(qint64, eraYear);
        QFETCH(qint64, western);
        const auto era = EraFromName(name.toStdString());
        QVERIFY(era.has_value());
        QCOMPARE(Q(EraName(*era)), name);
        QCOMPARE(WesternYear(*era, eraYear), western);
    }

    // The settings file numbers the eras by their place here.
    void erasInSettingsOrder() {
        QStringList names;
        for (Era era : kEras) names << Q(EraName(era));
        QCOMPARE(names.join(' '), QString("大正 昭和 平成 西暦 令和 明治"));
    }

    void unknownEraName() {
        QVERIFY(!EraFromName("慶応"));
        QVERIFY(!EraFromName("明治 "));
        QVERIFY(!EraFromName(""));
        QVERIFY(!EraFromName("昭和 "));
    }

    void boxNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("ascii") << "12" << qint64(12);
        QTest::newRow("full-width") << "１２" << qint64(12);
        QTest::newRow("mixed widths") << "1２" << qint64(12);
        QTest::newRow("blanks around") << "  7 " << qint64(7);
        QTest::newRow("ideographic blanks") << "\u3000５\u3000" << qint64(5);
        QTest::newRow("trailing text") << "15日" << qint64(15);
        QTest::newRow("decimal part dropped") << "7.5" << qint64(7);
        QTest::newRow("no number") << "年" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("negative") << "-3" << qint64(-3);
        QTest::newRow("full-width minus") << "－３" << qint64(-3);
        QTest::newRow("sign alone") << "-" << qint64(0);
        QTest::newRow("saturates") << QString(400, '9') << qint64(kBoxNumberLimit);
        QTest::newRow("saturates negative") << "-" + QString(30, '9') << qint64(-kBoxNumberLimit);
    }
    void boxNumbers() {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(ReadBoxNumber(text.toStdString()), number);
    }

    void yearBoxNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("year");
        QTest::newRow("元 alone") << "元" << qint64(1);
        QTest::newRow("元年") << "元年" << qint64(1);
        QTest::newRow("blanks around 元") << " 元 " << qint64(1);
        QTest::newRow("ideographic blanks around 元年") << "\u3000元年\u3000" << qint64(1);
        QTest::newRow("digits as ever") << "31" << qint64(31);
        QTest::newRow("full-width digits then 年") << "３１年" << qint64(31);
        QTest::newRow("元 then a digit") << "元5" << qint64(0);
        QTest::newRow("元 then a full-width digit") << "元５" << qint64(0);
        QTest::newRow("a sign before 元") << "-元" << qint64(0);
        QTest::newRow("a number before 元 wins") << "2元" << qint64(2);
        QTest::newRow("元 inside a word") << "紀元" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void yearBoxNumbers() {
        QFETCH(QString, text);
        QFETCH(qint64, year);
        QCOMPARE(ReadYearNumber(text.toStdString()), year);
    }

    // The year box read whole: anything but a number with its unit is no year.
    void yearEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isYear");
        QTest::addColumn<qint64>("year");
        QTest::newRow("元 alone") << "元" << true << qint64(1);
        QTest::newRow("元年") << "元年" << true << qint64(1);
        QTest::newRow("ideographic blanks around 元年") << "\u3000元年\u3000" << true << qint64(1);
        QTest::newRow("digits") << "1990" << true << qint64(1990);
        QTest::newRow("full-width digits then 年") << "３１年" << true << qint64(31);
        QTest::newRow("blanks around") << " 59\n" << true << qint64(59);
        QTest::newRow("minus") << "-100" << true << qint64(-100);
        QTest::newRow("full-width minus") << "－５年" << true << qint64(-5);
        QTest::newRow("plus") << "+7" << true << qint64(7);
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("saturates") << "-" + QString(30, '9') << true << qint64(-kBoxNumberLimit);
        QTest::newRow("decimal part") << "1990.5" << false << qint64(0);
        QTest::newRow("exponent") << "1e3" << false << qint64(0);
        QTest::newRow("digits, line break, digits") << "19\n90" << false << qint64(0);
        QTest::newRow("blank inside") << "19 90" << false << qint64(0);
        QTest::newRow("blank before 年") << "59 年" << false << qint64(0);
        QTest::newRow("blank after the sign") << "- 5" << false << qint64(0);
        QTest::newRow("mixed widths") << "1２" << false << qint64(0);
        QTest::newRow("another box's unit") << "59日" << false << qint64(0);
        QTest::newRow("年 twice") << "59年年" << false << qint64(0);
        QTest::newRow("元 then a digit") << "元5" << false << qint64(0);
        QTest::newRow("a sign before 元") << "-元" << false << qint64(0);
        QTest::newRow("a number before 元") << "2元" << false << qint64(0);
        QTest::newRow("元 inside a word") << "紀元" << false << qint64(0);
        QTest::newRow("sign alone") << "－" << false << qint64(0);
        QTest::newRow("年 alone") << "年" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void yearEntries() {
        QFETCH(QString, text);
        QFETCH(bool, isYear);
        QFETCH(qint64, year);
        const std::optional<std::int64_t> read = ReadYearEntry(text.toStdString());
        QCOMPARE(read.has_value(), isYear);
        if (isYear) QCOMPARE(*read, year);
    }

    // The month and day boxes read whole, each with its own unit and no sign.
    void boxEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("number");
        QTest::newRow("day") << "15"
                             << "日" << true << qint64(15);
        QTest::newRow("full-width day with 日") << "１５日"
                                                << "日" << true << qint64(15);
        QTest::newRow("blanks around") << "\u3000 7月 "
                                       << "月" << true << qint64(7);
        QTest::newRow("leading zero") << "07"
                                      << "月" << true << qint64(7);
        QTest::newRow("exponent") << "1e3"
                                  << "日" << false << qint64(0);
        QTest::newRow("digits, line break, digits") << "19\n90"
                                                    << "日" << false << qint64(0);
        QTest::newRow("decimal part") << "7.5"
                                      << "月" << false << qint64(0);
        QTest::newRow("the other box's unit") << "7日"
                                              << "月" << false << qint64(0);
        QTest::newRow("blank before the unit") << "15 日"
                                               << "日" << false << qint64(0);
        QTest::newRow("sign") << "-1"
                              << "日" << false << qint64(0);
        QTest::newRow("mixed widths") << "1５"
                                      << "日" << false << qint64(0);
        QTest::newRow("unit alone") << "日"
                                    << "日" << false << qint64(0);
        QTest::newRow("元 is a year only") << "元"
                                           << "日" << false << qint64(0);
    }
    void boxEntries() {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(bool, isNumber);
        QFETCH(qint64, number);
        const std::optional<std::int64_t> read = ReadBoxEntry(text.toStdString(), unit.toStdString());
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) QCOMPARE(*read, number);
    }

    // 元 is a year only in the year box: the month and day boxes read numbers.
    void firstYearWordIsNoBoxNumber() {
        QVERIFY(!HoldsBoxNumber("元"));
        QCOMPARE(ReadBoxNumber("元"), qint64(0));
    }

    void trimming_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("nothing to trim") << "1999"
                                         << "1999";
        QTest::newRow("ascii blanks") << " \t1999\r\n"
                                      << "1999";
        QTest::newRow("ideographic spaces") << "\u3000\u30007時～9時\u3000"
                                            << "7時～9時";
        QTest::newRow("mixed blanks") << "\u3000 氏名 \u3000"
                                      << "氏名";
        QTest::newRow("only blanks") << " \u3000 "
                                     << "";
        // 一 ends in the byte that ends an ideographic space, あ starts with
        // the byte that starts one: both are kept.
        QTest::newRow("kanji ending in 80") << "一"
                                            << "一";
        QTest::newRow("kana starting with E3") << "あい"
                                               << "あい";
        QTest::newRow("kanji ending in 80 after a blank") << "\u3000一"
                                                          << "一";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimming() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(Q(TrimBlanks(text.toStdString())), trimmed);
    }

    void truncatedUtf8IsReadSafely() {
        // Half of a full-width digit at the very end of the text.
        const std::string text = "1\xEF\xBC";
        QCOMPARE(ReadBoxNumber(text), qint64(1));
        QCOMPARE(Q(TrimBlanks("\xE3\x80")), Q("\xE3\x80"));
    }
};

QTEST_APPLESS_MAIN(TestCycle)
#include "test_cycle.moc"
