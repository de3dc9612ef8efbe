#include <QMap>
#include <QSet>
#include <QTest>

#include "engine/chart_sheet.hpp"
#include "stars/branch_stars.hpp"
#include "stars/special_star_filler.hpp"
#include "stars/virtue_stars.hpp"
#include "tests/stars/star_test_support.hpp"

using kesora::Cell;
using kesora::ChartSheet;
using kesora::PillarCells;
using kesora::testing::StarList;

namespace {

constexpr PillarCells kYear = kesora::kYearPillar;
constexpr PillarCells kMonth = kesora::kMonthPillar;
constexpr PillarCells kDay = kesora::kDayPillar;
constexpr PillarCells kHour = kesora::kHourPillar;
constexpr Cell kBoxes[] = {Cell::YearSpecial, Cell::MonthSpecial, Cell::DaySpecial, Cell::HourSpecial};

// stemBranchHidden: the pillar's stem, branch and hidden stem.
void SetPillar(ChartSheet& sheet, const PillarCells& cells, const QStringList& stemBranchHidden) {
    sheet.setText(cells.stem, stemBranchHidden.value(0).toStdString());
    sheet.setText(cells.branch, stemBranchHidden.value(1).toStdString());
    sheet.setText(cells.hidden, stemBranchHidden.value(2).toStdString());
}

void SetChart(ChartSheet& sheet, const QStringList& year, const QStringList& month, const QStringList& day,
              const QStringList& hour) {
    SetPillar(sheet, kYear, year);
    SetPillar(sheet, kMonth, month);
    SetPillar(sheet, kDay, day);
    SetPillar(sheet, kHour, hour);
}

QString Box(const ChartSheet& sheet, Cell label) { return QString::fromStdString(sheet.text(label)); }

class CountingObserver : public kesora::ChartSheetObserver {
public:
    void cellChanged(Cell cell) override { ++changes[cell]; }
    QMap<Cell, int> changes;
};

}  // namespace

class TestSpecialStarFiller : public QObject {
    Q_OBJECT

private slots:
    void boxesOfAChart_data() {
        QTest::addColumn<QStringList>("year");
        QTest::addColumn<QStringList>("month");
        QTest::addColumn<QStringList>("day");
        QTest::addColumn<QStringList>("hour");
        QTest::addColumn<QStringList>("yearBox");
        QTest::addColumn<QStringList>("monthBox");
        QTest::addColumn<QStringList>("dayBox");
        QTest::addColumn<QStringList>("hourBox");

        // Day stem 甲 with a 子 year; month 未 names 甲 twice; year 子 and day 辰
        // both put 咸池 at 酉; the month pillar's own 未 would carry 華蓋. The
        // hour box lists each of the stars it gets twice once.
        QTest::newRow("甲 day in a 子 year, 未 month")
            << QStringList{"丙", "子", "癸"} << QStringList{"乙", "未", "己"} << QStringList{"甲", "辰", "戊"}
            << QStringList{"甲", "酉", "甲"} << QStringList{"大極貴神", "白虎殺"}
            << QStringList{"天乙貴神", "天徳合", "月徳合"} << QStringList{"天徳貴神", "月徳貴神"}
            << QStringList{"天官貴神", "飛刃", "天徳貴神", "月徳貴神", "咸池"};

        // A day stem with a trailing blank is no stem: its own stars and the
        // day pillar's virtue go; the branch rules stay.
        QTest::newRow("day stem with a trailing blank")
            << QStringList{"丙", "子", "癸"} << QStringList{"乙", "未", "己"} << QStringList{"甲 ", "辰", "戊"}
            << QStringList{"甲", "酉", "甲"} << QStringList{"白虎殺"} << QStringList{"天徳合", "月徳合"}
            << QStringList{} << QStringList{"天徳貴神", "月徳貴神", "咸池"};

        // Day branch 寅: the horse stands at 申 and 丙 makes it ominous; year
        // 巳 carries 血刃 against itself; 華蓋 of month 申 stands at 辰.
        QTest::newRow("寅 day, 丙申 month")
            << QStringList{"癸", "巳", "丙"} << QStringList{"丙", "申", "庚"} << QStringList{"戊", "寅", "甲"}
            << QStringList{"丙", "辰", "戊"} << QStringList{"天徳貴神", "血刃", "孤辰", "亡神"}
            << QStringList{"福星貴神", "天厨貴神", "暗禄", "孤辰", "亡神", "血刃", "凶馬"}
            << QStringList{"天徳合", "劫殺"} << QStringList{"大極貴神", "天徳合", "華蓋", "寡宿"};
        QTest::newRow("寅 day, 甲申 month")
            << QStringList{"癸", "巳", "丙"} << QStringList{"甲", "申", "庚"} << QStringList{"戊", "寅", "甲"}
            << QStringList{"丙", "辰", "戊"} << QStringList{"天徳貴神", "血刃", "孤辰", "亡神"}
            << QStringList{"福星貴神", "天厨貴神", "暗禄", "孤辰", "亡神", "血刃", "駅馬"}
            << QStringList{"天徳合", "劫殺"} << QStringList{"大極貴神", "天徳合", "華蓋", "寡宿"};

        // Day branch 午 puts the horse at 申: plain for the year's 庚, ominous
        // for the hour's 壬. In month 寅 the hour's stem 壬 carries 天徳合 and
        // its hidden stem 丙 月徳貴神: stem before hidden stem, against the
        // column order.
        QTest::newRow("午 day, 申 year and hour")
            << QStringList{"庚", "申", "庚"} << QStringList{"丙", "寅", "甲"} << QStringList{"甲", "午", "丁"}
            << QStringList{"壬", "申", "丙"} << QStringList{"孤辰", "駅馬"}
            << QStringList{"福星貴神", "月徳貴神", "血刃", "白虎殺"} << QStringList{"大極貴神", "天徳貴神", "因獄"}
            << QStringList{"天徳合", "月徳貴神", "孤辰", "凶馬"};

        // Every pillar stands at 戌, where month 戌 puts 華蓋 and nothing else.
        QTest::newRow("戌 in every pillar")
            << QStringList{"甲", "戌", "戊"} << QStringList{"甲", "戌", "戊"} << QStringList{"甲", "戌", "戊"}
            << QStringList{"甲", "戌", "戊"} << QStringList{} << QStringList{} << QStringList{"華蓋"}
            << QStringList{"華蓋"};

        // 昭和23年7月29日: month 己未 has 己 for its stem and its hidden stem,
        // and 未 names 己 for both partners; the box lists each partner once.
        QTest::newRow("昭和23年7月29日, 己 twice in the 未 month")
            << QStringList{"戊", "子", "癸"} << QStringList{"己", "未", "己"} << QStringList{"乙", "卯", "乙"}
            << QStringList{} << QStringList{"大極貴神", "天乙貴神", "咸池"} << QStringList{"天徳合", "月徳合", "血刃"}
            << QStringList{"六害"} << QStringList{};

        // Year 午 and day 戌 both put 咸池 at 卯; in month 辰 a 壬 stem and a
        // 壬 hidden stem both carry 天徳貴神 and 月徳貴神. Each stays where it
        // first came, ahead of the stars after it.
        QTest::newRow("year and day branch of one group, 壬 twice in a 辰 month")
            << QStringList{"壬", "午", "丁"} << QStringList{"壬", "辰", "壬"} << QStringList{"丙", "戌", "戊"}
            << QStringList{"己", "卯", "乙"}
            << QStringList{"羊刃", "天徳貴神", "月徳貴神", "天徳合", "月徳合", "白虎殺"}
            << QStringList{"天徳貴神", "月徳貴神", "寡宿", "血刃"} << QStringList{"福星貴神"}
            << QStringList{"大極貴神", "咸池"};

        // Month 子 names branches for the heavenly pair: the year box lists
        // 月徳合 (its stem) before 天徳貴神 (its branch), against the column order.
        QTest::newRow("庚 day, 子 month")
            << QStringList{"丁", "巳", "丙"} << QStringList{"壬", "子", "癸"} << QStringList{"庚", "申", "壬"}
            << QStringList{"丁", "亥", "甲"} << QStringList{"暗禄", "月徳合", "天徳貴神", "血刃", "劫殺"}
            << QStringList{"月徳貴神", "六害"} << QStringList{"月徳貴神", "天徳合", "孤辰", "亡神"}
            << QStringList{"大極貴神", "天厨貴神", "月徳合", "孤辰", "亡神"};
    }
    void boxesOfAChart() {
        QFETCH(QStringList, year);
        QFETCH(QStringList, month);
        QFETCH(QStringList, day);
        QFETCH(QStringList, hour);
        QFETCH(QStringList, yearBox);
        QFETCH(QStringList, monthBox);
        QFETCH(QStringList, dayBox);
        QFETCH(QStringList, hourBox);
        ChartSheet sheet;
        SetChart(sheet, year, month, day, hour);
        kesora::FillSpecialStars(sheet);
        QCOMPARE(Box(sheet, Cell::YearSpecial), StarList(yearBox));
        QCOMPARE(Box(sheet, Cell::MonthSpecial), StarList(monthBox));
        QCOMPARE(Box(sheet, Cell::DaySpecial), StarList(dayBox));
        QCOMPARE(Box(sheet, Cell::HourSpecial), StarList(hourBox));
    }

    // After a refused first run the window still shows its placeholder captions.
    void freshSheetEmptiesAllBoxes() {
        ChartSheet sheet;
        for (Cell box : kBoxes) QVERIFY(!sheet.text(box).empty());
        kesora::FillSpecialStars(sheet);
        for (Cell box : kBoxes) QCOMPARE(Box(sheet, box), QString());
    }

    // Cells are taken as they stand: a branch name in a stem cell meets the
    // virtue stars month 午 gives to branches.
    void cellsAreTakenAsTheyStand() {
        ChartSheet sheet;
        sheet.setText(Cell::MonthBranch, "午");
        sheet.setText(Cell::YearStem, "亥");
        sheet.setText(Cell::YearHidden, "寅");
        kesora::FillSpecialStars(sheet);
        QCOMPARE(Box(sheet, Cell::YearSpecial), StarList({"天徳貴神", "天徳合"}));
        for (Cell box : {Cell::MonthSpecial, Cell::DaySpecial, Cell::HourSpecial}) QCOMPARE(Box(sheet, box), QString());
    }

    void nextChartReplacesEveryBox() {
        ChartSheet sheet;
        SetChart(sheet, {"丙", "子", "癸"}, {"乙", "未", "己"}, {"甲", "辰", "戊"}, {"甲", "酉", "甲"});
        kesora::FillSpecialStars(sheet);
        SetChart(sheet, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"});
        kesora::FillSpecialStars(sheet);
        QCOMPARE(Box(sheet, Cell::YearSpecial), QString());
        QCOMPARE(Box(sheet, Cell::MonthSpecial), QString());
        QCOMPARE(Box(sheet, Cell::DaySpecial), StarList({"華蓋"}));
        QCOMPARE(Box(sheet, Cell::HourSpecial), StarList({"華蓋"}));
    }

    // Every cell of a chart whose boxes are all full is spoilt the same way.
    void cellsThatNameNothingEmptyAllBoxes_data() {
        QTest::addColumn<int>("spoiling");
        const auto spoilings = kesora::testing::NonNamesNear("甲");
        for (int i = 0; i < spoilings.size(); ++i) QTest::newRow(spoilings[i].first.constData()) << i;
    }
    void cellsThatNameNothingEmptyAllBoxes() {
        QFETCH(int, spoiling);
        ChartSheet sheet;
        SetChart(sheet, {"丙", "子", "癸"}, {"乙", "未", "己"}, {"甲", "辰", "戊"}, {"甲", "酉", "甲"});
        kesora::FillSpecialStars(sheet);
        for (Cell box : kBoxes) QVERIFY(!sheet.text(box).empty());
        for (const PillarCells& pillar : {kYear, kMonth, kDay, kHour}) {
            for (Cell label : {pillar.stem, pillar.branch, pillar.hidden}) {
                const QByteArray name = QByteArray::fromStdString(sheet.text(label));
                sheet.setText(label, kesora::testing::View(kesora::testing::NonNamesNear(name)[spoiling].second));
            }
        }
        kesora::FillSpecialStars(sheet);
        for (Cell box : kBoxes) QCOMPARE(Box(sheet, box), QString());
    }

    // The window redraws a box on every change, so each box is written whole, once.
    void eachBoxChangesOnce() {
        ChartSheet sheet;
        SetChart(sheet, {"丙", "子", "癸"}, {"乙", "未", "己"}, {"甲", "辰", "戊"}, {"甲", "酉", "甲"});
        CountingObserver observer;
        sheet.addObserver(&observer);
        kesora::FillSpecialStars(sheet);
        const QMap<Cell, int> once{
            {Cell::YearSpecial, 1}, {Cell::MonthSpecial, 1}, {Cell::DaySpecial, 1}, {Cell::HourSpecial, 1}};
        QCOMPARE(observer.changes, once);
    }

    // Each box is built afresh: what an earlier chart's boxes held never
    // leaks into the next, whichever way the names reach the filler.
    void boxesStartAfreshOnEveryFill() {
        ChartSheet sheet;
        SetChart(sheet, {"丙", "寅", "甲"}, {"丙", "寅", "甲"}, {"丙", "寅", "甲"}, {"丙", "寅", "甲"});
        kesora::FillSpecialStars(sheet);
        QVERIFY(!Box(sheet, Cell::YearSpecial).isEmpty());
        SetChart(sheet, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"});
        kesora::FillSpecialStars(sheet);
        QCOMPARE(Box(sheet, Cell::YearSpecial), QString());
        QCOMPARE(Box(sheet, Cell::HourSpecial), StarList({"華蓋"}));
        SetChart(sheet, {"丙", "寅", "甲"}, {"丙", "寅", "甲"}, {"丙", "寅", "甲"}, {"丙", "寅", "甲"});
        kesora::FillSpecialStars(sheet);
        const auto name = [](std::string_view text) { return kesora::StemOrBranch::FromName(text); };
        const kesora::PillarNames gap{name("甲"), name("戌"), name("戊")};
        kesora::FillSpecialStars(sheet, {gap, gap, gap, gap});
        QCOMPARE(Box(sheet, Cell::YearSpecial), QString());
        QCOMPARE(Box(sheet, Cell::DaySpecial), StarList({"華蓋"}));
    }

    // Names handed over by the chart command give exactly the boxes that
    // reading the same names back from the cells gives: every day stem with
    // every month, year and day branch, the other pillars spread over every
    // stem, branch and hidden stem, and an hour pillar that names nothing.
    void namesGiveTheBoxesOfTheCells() {
        using kesora::StemOrBranch;
        const auto text = [](StemOrBranch name) -> std::string {
            if (name.isStem()) return std::string(kesora::kStems[static_cast<std::size_t>(name.index())]);
            if (name.isBranch()) return std::string(kesora::kBranches[static_cast<std::size_t>(name.index())]);
            return {};
        };
        const auto stem = [](int i) { return StemOrBranch::Stem(i % StemOrBranch::kStemCount); };
        const auto branch = [](int i) { return StemOrBranch::Branch(i % StemOrBranch::kBranchCount); };
        // Boxes with stars in them, so that the comparison is of something.
        int boxesWithStars = 0;
        for (int dayStem = 0; dayStem < StemOrBranch::kStemCount; ++dayStem) {
            for (int b = 0; b < 12 * 12 * 12; ++b) {
                const int yearBranch = b % 12, monthBranch = b / 12 % 12, dayBranch = b / 144;
                const int spread = dayStem * 1728 + b;
                kesora::ChartNames names{{
                    {stem(spread), branch(yearBranch), stem(spread / 7)},
                    {stem(spread / 3), branch(monthBranch), stem(spread / 11)},
                    {stem(dayStem), branch(dayBranch), stem(spread / 5)},
                    {stem(spread / 13), branch(spread / 17), stem(spread / 19)},
                }};
                if (spread % 9 == 0) names[3] = {};
                ChartSheet fromCells, fromNames;
                const PillarCells* cells[] = {&kYear, &kMonth, &kDay, &kHour};
                for (std::size_t p = 0; p < names.size(); ++p) {
                    for (ChartSheet* sheet : {&fromCells, &fromNames}) {
                        sheet->setText(cells[p]->stem, text(names[p].stem));
                        sheet->setText(cells[p]->branch, text(names[p].branch));
                        sheet->setText(cells[p]->hidden, text(names[p].hidden));
                    }
                }
                kesora::FillSpecialStars(fromCells);
                kesora::FillSpecialStars(fromNames, names);
                for (Cell box : kBoxes) {
                    if (fromNames.text(box) != fromCells.text(box)) {
                        QFAIL(qPrintable(QStringLiteral("day stem %1, branches %2: box %3 reads %4, cells give %5")
                                             .arg(dayStem)
                                             .arg(b)
                                             .arg(kesora::LabelNumber(box))
                                             .arg(Box(fromNames, box), Box(fromCells, box))));
                    }
                    if (!fromCells.text(box).empty()) ++boxesWithStars;
                }
            }
        }
        QVERIFY(boxesWithStars > 1728);
    }

    // However the rules meet, no box lists a star twice: every day stem with
    // every year, month and day branch, the pillars' stems and hidden stems
    // spread over every stem, each pillar's stem also tried as its hidden stem.
    void noBoxListsAStarTwice() {
        using kesora::StemOrBranch;
        const auto stem = [](int i) { return StemOrBranch::Stem(i % StemOrBranch::kStemCount); };
        const auto branch = [](int i) { return StemOrBranch::Branch(i % StemOrBranch::kBranchCount); };
        int listsThatMetTwice = 0;
        ChartSheet sheet;
        for (int dayStem = 0; dayStem < StemOrBranch::kStemCount; ++dayStem) {
            for (int b = 0; b < 12 * 12 * 12 * 2; ++b) {
                const int yearBranch = b % 12, monthBranch = b / 12 % 12, dayBranch = b / 144 % 12;
                const bool sameHidden = b / 1728 == 1;
                const int spread = dayStem * 3456 + b;
                const auto hidden = [&](int own, int other) { return sameHidden ? stem(own) : stem(other); };
                const kesora::ChartNames names{{
                    {stem(spread), branch(yearBranch), hidden(spread, spread / 7)},
                    {stem(spread / 3), branch(monthBranch), hidden(spread / 3, spread / 11)},
                    {stem(dayStem), branch(dayBranch), hidden(dayStem, spread / 5)},
                    {stem(spread / 13), branch(spread / 17), hidden(spread / 13, spread / 19)},
                }};
                kesora::FillSpecialStars(sheet, names);
                for (Cell box : kBoxes) {
                    const QStringList stars = Box(sheet, box).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                    if (QSet<QString>(stars.begin(), stars.end()).size() != stars.size())
                        QFAIL(qPrintable(QStringLiteral("day stem %1, branches %2: box %3 reads %4")
                                             .arg(dayStem)
                                             .arg(b)
                                             .arg(kesora::LabelNumber(box))
                                             .arg(stars.join(' '))));
                }
                // The same names once more, rule by rule without the box, to
                // count the charts where two rules did give one star twice.
                std::string joined;
                for (const kesora::PillarNames& pillar : names) {
                    joined.clear();
                    kesora::AppendMonthVirtueStars(joined, names[1].branch, pillar.stem);
                    kesora::AppendMonthVirtueStars(joined, names[1].branch, pillar.hidden);
                    kesora::AppendBranchSpecialStars(joined, names[0].branch, pillar.branch);
                    kesora::AppendBranchSpecialStars(joined, names[2].branch, pillar.branch);
                    const QStringList items = QString::fromStdString(joined).split("\r\n", Qt::SkipEmptyParts);
                    if (QSet<QString>(items.begin(), items.end()).size() != items.size()) ++listsThatMetTwice;
                }
            }
        }
        QVERIFY(listsThatMetTwice > 1000);
    }

    // The hour box is filled from the hour cells even when an unknown birth
    // hour has hidden them, and the filler leaves visibility alone.
    void hiddenHourPillarIsStillRead() {
        ChartSheet sheet;
        SetChart(sheet, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"}, {"甲", "戌", "戊"});
        for (Cell label : kesora::kHourPillarCells) sheet.setVisible(label, false);
        kesora::FillSpecialStars(sheet);
        QCOMPARE(Box(sheet, Cell::HourSpecial), StarList({"華蓋"}));
        for (Cell label : kesora::kHourPillarCells) QVERIFY(!sheet.visible(label));
    }
};

QTEST_APPLESS_MAIN(TestSpecialStarFiller)
#include "test_special_star_filler.moc"
