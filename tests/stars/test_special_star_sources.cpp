/*
 * Tests SpecialStarSources, which gives each of the four pillars its special stars together with
 * the rules that produced each star. Described flattens a pillar's stars into "name:rule,rule"
 * strings, so a whole pillar can be compared as one string list. Hand-picked charts check that a
 * star produced by two rules appears once and names both rules. An exhaustive sweep checks that
 * the names, in order, are exactly what FillSpecialStars writes into the four boxes.
 */
#include <QTest>

#include "engine/chart_sheet.hpp"
#include "stars/special_star_sources.hpp"

using kesora::StarRule;
using kesora::StemOrBranch;

namespace {

// Reads each of the three texts through StemOrBranch::FromName, so a test can write a chart as
// plain names.
kesora::PillarNames Pillar(std::string_view stem, std::string_view branch, std::string_view hidden) {
    return {StemOrBranch::FromName(stem), StemOrBranch::FromName(branch), StemOrBranch::FromName(hidden)};
}

// "name:rule,rule" for each star of a pillar, rules by their numbers.
QStringList Described(const std::vector<kesora::SourcedStar>& stars) {
    QStringList out;
    for (const kesora::SourcedStar& star : stars) {
        QStringList rules;
        // A rule is written as the enum's underlying integer, the same form Rule() gives, so
        // expectations do not depend on which numbers the enum assigns.
        for (StarRule rule : star.rules) rules << QString::number(static_cast<int>(rule));
        // The name is read as UTF-8 by pointer and length, so the kanji survive and nothing past
        // its size is read.
        out << QString::fromUtf8(star.name.data(), static_cast<qsizetype>(star.name.size())) + ':' + rules.join(',');
    }
    return out;
}

QString Rule(StarRule rule) { return QString::number(static_cast<int>(rule)); }

}  // namespace

class TestSpecialStarSources : public QObject {
    Q_OBJECT

private slots:
    // 昭和23年7月29日 (戊子 己未 乙卯, no hour): the month's 己 stem and 己
    // hidden stem both give 天徳合 and 月徳合, and both are named.
    void starsOfAChartWithWhatGaveThem() {
        const kesora::ChartNames names{
            {Pillar("戊", "子", "癸"), Pillar("己", "未", "己"), Pillar("乙", "卯", "乙"), Pillar("", "", "")}};
        const kesora::ChartStarSources sources = kesora::SpecialStarSources(names);
        // The rule numbers this chart's stars can name; a star given by two rules joins them with
        // ','.
        const QString day = Rule(StarRule::DayStem), stem = Rule(StarRule::MonthOfStem),
                      hidden = Rule(StarRule::MonthOfHidden), dayBranch = Rule(StarRule::DayBranch),
                      yearBranch = Rule(StarRule::YearBranch);
        QCOMPARE(Described(sources[0]), QStringList({"大極貴神:" + day, "天乙貴神:" + day, "咸池:" + dayBranch}));
        // In month 未 both the 己 stem and the 己 hidden stem give 天徳合 and 月徳合, yet each star appears
        // once, with the stem's rule listed before the hidden stem's.
        QCOMPARE(Described(sources[1]),
                 QStringList({"天徳合:" + stem + ',' + hidden, "月徳合:" + stem + ',' + hidden, "血刃:" + dayBranch}));
        QCOMPARE(Described(sources[2]), QStringList({"六害:" + yearBranch}));
        // The hour pillar, given as empty texts, must carry no stars.
        QVERIFY(sources[3].empty());
    }

    // Year 午 and day 戌 both put 咸池 at 卯; 華蓋 and 凶馬 name their own rules.
    void starsTwoBranchesGive() {
        const kesora::ChartNames names{
            {Pillar("壬", "午", "丁"), Pillar("壬", "辰", "壬"), Pillar("丙", "戌", "戊"), Pillar("壬", "申", "庚")}};
        const kesora::ChartStarSources sources = kesora::SpecialStarSources(names);
        // In month 辰 the 壬 stem and the 壬 hidden stem both give 天徳貴神, which comes first in the
        // month pillar and names both rules.
        QCOMPARE(Described(sources[1]).first(),
                 "天徳貴神:" + Rule(StarRule::MonthOfStem) + ',' + Rule(StarRule::MonthOfHidden));
        // An hour at 卯 is where year 午 and day 戌 both put 咸池, so a single entry must name
        // YearBranch followed by DayBranch.
        const kesora::ChartNames hourAtTheRabbit{
            {Pillar("壬", "午", "丁"), Pillar("壬", "辰", "壬"), Pillar("丙", "戌", "戊"), Pillar("己", "卯", "乙")}};
        QVERIFY(Described(kesora::SpecialStarSources(hourAtTheRabbit)[3])
                    .contains("咸池:" + Rule(StarRule::YearBranch) + ',' + Rule(StarRule::DayBranch)));
        // The first chart's hour pillar, 壬申, must list 凶馬 under TravelHorse alone.
        QVERIFY(Described(sources[3]).contains("凶馬:" + Rule(StarRule::TravelHorse)));
        const kesora::ChartNames dayAtTheDragon{
            {Pillar("壬", "午", "丁"), Pillar("壬", "申", "壬"), Pillar("丙", "辰", "戊"), Pillar("", "", "")}};
        QVERIFY(Described(kesora::SpecialStarSources(dayAtTheDragon)[2]).contains("華蓋:" + Rule(StarRule::Canopy)));
    }

    // The stars named are the boxes' stars, in the boxes' order: every day
    // stem with every year, month and day branch, the rest spread about.
    void starsAreTheBoxes() {
        const auto stem = [](int i) { return StemOrBranch::Stem(i % StemOrBranch::kStemCount); };
        const auto branch = [](int i) { return StemOrBranch::Branch(i % StemOrBranch::kBranchCount); };
        constexpr kesora::Cell kBoxes[] = {kesora::Cell::YearSpecial, kesora::Cell::MonthSpecial,
                                           kesora::Cell::DaySpecial, kesora::Cell::HourSpecial};
        kesora::ChartSheet sheet;
        int stars = 0;
        // 10 day stems times 1728 branch cases: b%12 gives the year branch, b/12%12 the month
        // branch and b/144 the day branch. spread differs for every case and, divided by various
        // numbers, varies the other stems.
        for (int dayStem = 0; dayStem < StemOrBranch::kStemCount; ++dayStem) {
            for (int b = 0; b < 12 * 12 * 12; ++b) {
                const int spread = dayStem * 1728 + b;
                // The month's hidden stem is stem(spread/3 + spread%2), so about half the cases
                // repeat the month stem. For spread 4 both are stem 1; for spread 5 the hidden
                // stem is stem 2.
                const kesora::ChartNames names{{
                    {stem(spread), branch(b % 12), stem(spread / 7)},
                    {stem(spread / 3), branch(b / 12 % 12), stem(spread / 3 + spread % 2)},
                    {stem(dayStem), branch(b / 144), stem(spread / 5)},
                    {stem(spread / 13), branch(spread / 17), stem(spread / 19)},
                }};
                // One sheet is reused, so each fill must replace every box.
                kesora::FillSpecialStars(sheet, names);
                const kesora::ChartStarSources sources = kesora::SpecialStarSources(names);
                for (std::size_t p = 0; p < 4; ++p) {
                    std::string list;
                    for (const kesora::SourcedStar& star : sources[p]) {
                        QVERIFY(!star.rules.empty());
                        // Rebuilds the box text as "・name\r\n" per star in source order, so the
                        // comparison checks the order as well as the set.
                        list += "・" + std::string(star.name) + "\r\n";
                        ++stars;
                    }
                    if (list != sheet.text(kBoxes[p]))
                        QFAIL(qPrintable(
                            QStringLiteral("day stem %1, branches %2, pillar %3: %4 against %5")
                                .arg(dayStem)
                                .arg(b)
                                .arg(p)
                                .arg(QString::fromStdString(list), QString::fromStdString(sheet.text(kBoxes[p])))));
                }
            }
        }
        // 17280 is 10 × 1728 charts, so this requires more than one star per chart on average.
        QVERIFY(stars > 17280);
    }
};

QTEST_APPLESS_MAIN(TestSpecialStarSources)
#include "test_special_star_sources.moc"
