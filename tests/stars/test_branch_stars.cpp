/*
 * Tests the branch-keyed star functions by passing names through small wrappers that convert
 * QString to std::string and back, then comparing each result with the box text StarList builds.
 * Each slot with a _data sibling runs once per row that sibling adds. Sample-pillar rows pin exact
 * outputs, while the sweep slots try every key against all twelve branches and require a star at
 * exactly the branch its rule gives. Further slots check that the Append functions only extend an
 * existing box, and that raw-byte near misses of a name give an empty result.
 */
#include <QTest>

#include "stars/branch_stars.hpp"
#include "tests/stars/star_test_support.hpp"

using kesora::testing::NonNamesNear;
using kesora::testing::StarList;
using kesora::testing::View;

namespace {
const QStringList kBranchNames{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const QStringList kStemNames{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

// Wraps any int into 0..11, so offsets may run negative or past the end: Branch(10 - 11) works out
// to ((-1 % 12) + 12) % 12 = 11, which is 亥, and Branch(15) gives 卯.
QString Branch(int index) { return kBranchNames[((index % 12) + 12) % 12]; }

// The member of the key's group of three (branches four apart) that is among `candidates`.
QString GroupMemberAmong(const QString& key, const QStringList& candidates) {
    // C++ % keeps the dividend's sign, but a remainder of 0 is still 0, so members behind the key
    // also match. For key 午 (6) and candidate 寅 (2), 2 - 6 = -4 and -4 % 4 == 0, so 寅 is returned.
    // Both candidate lists used below hold one branch for each residue modulo 4.
    for (const QString& candidate : candidates)
        if ((kBranchNames.indexOf(candidate) - kBranchNames.indexOf(key)) % 4 == 0) return candidate;
    // Reached only when no candidate shares the key's residue; the lists passed here cover all
    // four residues.
    return {};
}

// toStdString and fromStdString convert through UTF-8, so the tested functions see the same bytes
// as the QByteArray literals in the non-name tests.
QString NineStars(const QString& key, const QString& branch) {
    return QString::fromStdString(kesora::BranchSpecialStars(key.toStdString(), branch.toStdString()));
}
QString Horse(const QString& dayBranch, const QString& stem, const QString& branch) {
    return QString::fromStdString(
        kesora::TravelHorseStar(dayBranch.toStdString(), stem.toStdString(), branch.toStdString()));
}
QString Canopy(const QString& key, const QString& branch) {
    return QString::fromStdString(kesora::CanopyStar(key.toStdString(), branch.toStdString()));
}
}  // namespace

// Private slots run in declaration order under QTest; a failing QCOMPARE ends only the current
// slot or row.
class TestBranchStars : public QObject {
    Q_OBJECT

private slots:
    // Each expected list is in box order, because StarList joins the names in list order and the
    // whole string is compared. The row for 子 with 子 shows that a key at its own branch can carry
    // nothing.
    void nineStarsOfAPillar_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("stars");
        QTest::newRow("子 with 戌") << "子"
                                    << "戌" << QStringList{"寡宿", "血刃"};
        QTest::newRow("丑 with 寅") << "丑"
                                    << "寅" << QStringList{"劫殺", "孤辰"};
        QTest::newRow("丑 with 酉") << "丑"
                                    << "酉" << QStringList{"血刃", "白虎殺"};
        QTest::newRow("寅 with 巳") << "寅"
                                    << "巳" << QStringList{"孤辰", "亡神"};
        QTest::newRow("戌 with 子") << "戌"
                                    << "子" << QStringList{"血刃", "因獄"};
        QTest::newRow("未 with 卯") << "未"
                                    << "卯" << QStringList{"血刃", "白虎殺"};
        QTest::newRow("亥 with 寅") << "亥"
                                    << "寅" << QStringList{"孤辰", "亡神"};
        QTest::newRow("辰 with 子") << "辰"
                                    << "子" << QStringList{"白虎殺"};
        QTest::newRow("子 with 子") << "子"
                                    << "子" << QStringList{};
        QTest::newRow("巳 with 巳") << "巳"
                                    << "巳" << QStringList{"血刃"};
        QTest::newRow("亥 with 亥") << "亥"
                                    << "亥" << QStringList{"血刃"};
    }
    void nineStarsOfAPillar() {
        QFETCH(QString, key);
        QFETCH(QString, branch);
        QFETCH(QStringList, stars);
        QCOMPARE(NineStars(key, branch), StarList(stars));
    }

    // Under the mirror rule Branch(10 - k), a key is its own 血刃 only when 2k ≡ 10 modulo 12, that
    // is k = 5 (巳) or k = 11 (亥). Every other key must give an empty box at its own branch.
    void onlyTwoBranchesCarryAStarOfTheirOwn() {
        for (const QString& branch : kBranchNames) {
            const bool selfBlade = branch == "巳" || branch == "亥";
            QCOMPARE(NineStars(branch, branch), selfBlade ? StarList({"血刃"}) : QString());
        }
    }

    // Each of the nine stars stands at exactly one branch for every key, and
    // that branch follows from the key by the star's own rule.
    void eachStarFollowsItsRule_data() {
        QTest::addColumn<QString>("star");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("branch");
        // Trines are branches four apart and seasons are three neighbouring branches; split(' ')
        // turns each string into the keys of one row.
        const QStringList trines{"申 子 辰", "寅 午 戌", "巳 酉 丑", "亥 卯 未"};
        const QStringList seasons{"亥 子 丑", "寅 卯 辰", "巳 午 未", "申 酉 戌"};
        const QList<QPair<QString, QStringList>> byTrine{
            {"咸池", {"酉", "卯", "午", "子"}}, {"劫殺", {"巳", "亥", "寅", "申"}}, {"因獄", {"午", "子", "卯", "酉"}},
            {"亡神", {"亥", "巳", "申", "寅"}}, {"六害", {"卯", "酉", "子", "午"}},
        };
        // Each star adds one row per trine, and its g-th branch belongs to the g-th trine. For
        // example, 咸池 of "申 子 辰" expects 酉 for each of those three keys.
        for (const auto& [star, branches] : byTrine)
            for (int g = 0; g < trines.size(); ++g)
                QTest::addRow("%s of %s", qPrintable(star), qPrintable(trines[g]))
                    << star << trines[g].split(' ') << branches[g];
        const QList<QPair<QString, QStringList>> bySeason{
            {"孤辰", {"寅", "巳", "申", "亥"}},
            {"寡宿", {"戌", "丑", "辰", "未"}},
        };
        for (const auto& [star, branches] : bySeason)
            for (int s = 0; s < seasons.size(); ++s)
                QTest::addRow("%s of %s", qPrintable(star), qPrintable(seasons[s]))
                    << star << seasons[s].split(' ') << branches[s];
        // Twenty-four rows, one of each star per key. For key 子 (0), 血刃 falls at Branch(10) = 戌
        // and 白虎殺 at Branch(8) = 申, which matches the 子 with 戌 row above.
        for (int k = 0; k < 12; ++k) {
            // 血刃 mirrors the key about 巳 and 亥; 白虎殺 stands eight branches on.
            QTest::addRow("血刃 of %s", qPrintable(Branch(k))) << "血刃" << QStringList{Branch(k)} << Branch(10 - k);
            QTest::addRow("白虎殺 of %s", qPrintable(Branch(k))) << "白虎殺" << QStringList{Branch(k)} << Branch(k + 8);
        }
    }
    void eachStarFollowsItsRule() {
        QFETCH(QString, star);
        QFETCH(QStringList, keys);
        QFETCH(QString, branch);
        // The item carries its "・" and CR LF, so contains() matches a whole line rather than a
        // star name inside a longer one. The QCOMPARE checks both directions: the star is present
        // at the expected branch and absent at the other eleven.
        const QString item = StarList({star});
        for (const QString& key : keys)
            for (const QString& pillarBranch : kBranchNames)
                QCOMPARE(NineStars(key, pillarBranch).contains(item), pillarBranch == branch);
    }

    // Rows give the day branch, the pillar's stem and the pillar's branch. At the horse branch the
    // result is 凶馬 or 駅馬 depending on the stem; at any other branch it is empty, whatever the
    // stem.
    void travelHorse_data() {
        QTest::addColumn<QString>("dayBranch");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("stars");
        QTest::newRow("午, 丙申") << "午"
                                  << "丙"
                                  << "申" << QStringList{"凶馬"};
        QTest::newRow("午, 甲申") << "午"
                                  << "甲"
                                  << "申" << QStringList{"駅馬"};
        QTest::newRow("午, 丙酉: not the horse branch") << "午"
                                                        << "丙"
                                                        << "酉" << QStringList{};
        QTest::newRow("戌, 壬申") << "戌"
                                  << "壬"
                                  << "申" << QStringList{"凶馬"};
        QTest::newRow("寅, 辛申: 辛 is ominous only elsewhere") << "寅"
                                                                << "辛"
                                                                << "申" << QStringList{"駅馬"};
        QTest::newRow("丑, 辛亥") << "丑"
                                  << "辛"
                                  << "亥" << QStringList{"凶馬"};
        QTest::newRow("酉, 壬亥") << "酉"
                                  << "壬"
                                  << "亥" << QStringList{"凶馬"};
        QTest::newRow("巳, 丙亥") << "巳"
                                  << "丙"
                                  << "亥" << QStringList{"駅馬"};
        QTest::newRow("子, 戊寅") << "子"
                                  << "戊"
                                  << "寅" << QStringList{"凶馬"};
        QTest::newRow("辰, 庚寅") << "辰"
                                  << "庚"
                                  << "寅" << QStringList{"凶馬"};
        QTest::newRow("申, 甲寅") << "申"
                                  << "甲"
                                  << "寅" << QStringList{"駅馬"};
        QTest::newRow("申, 壬寅") << "申"
                                  << "壬"
                                  << "寅" << QStringList{"駅馬"};
        QTest::newRow("子, 戊申: the pillar's branch decides, not its stem") << "子"
                                                                             << "戊"
                                                                             << "申" << QStringList{};
        // Ten rows, one per stem: with day branch 卯 and pillar branch 巳 the result is always 駅馬.
        for (const QString& stem : kStemNames)
            QTest::addRow("卯, %s巳: never ominous", qPrintable(stem)) << "卯" << stem << "巳" << QStringList{"駅馬"};
        // Stems that are no stem name still give 駅馬 at the horse branch. The stem only picks which
        // of the two stars appears, never whether one appears.
        QTest::newRow("午, unknown stem, 申") << "午"
                                              << "えらー"
                                              << "申" << QStringList{"駅馬"};
        QTest::newRow("午, empty stem, 申") << "午"
                                            << ""
                                            << "申" << QStringList{"駅馬"};
        QTest::newRow("午, branch as stem, 申") << "午"
                                                << "申"
                                                << "申" << QStringList{"駅馬"};
    }
    void travelHorse() {
        QFETCH(QString, dayBranch);
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        QFETCH(QStringList, stars);
        QCOMPARE(Horse(dayBranch, stem, branch), StarList(stars));
    }

    // The horse stands opposite the branch that opens the day branch's group.
    void travelHorseStandsAtOneBranch() {
        // For day 午 (6), the opening member among 寅 巳 申 亥 is 寅 (2), so the horse stands at
        // Branch(8) = 申, as in the 午, 甲申 row. With stem 甲, the data rows expect 駅馬.
        for (const QString& dayBranch : kBranchNames) {
            const QString opening = GroupMemberAmong(dayBranch, {"寅", "巳", "申", "亥"});
            const QString horseBranch = Branch(kBranchNames.indexOf(opening) + 6);
            for (const QString& branch : kBranchNames)
                QCOMPARE(Horse(dayBranch, "甲", branch), branch == horseBranch ? StarList({"駅馬"}) : QString());
        }
    }

    // Rows give a key and a pillar branch; only 華蓋 or nothing is expected.
    void canopy_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("stars");
        QTest::newRow("子 with 辰") << "子"
                                    << "辰" << QStringList{"華蓋"};
        QTest::newRow("子 with 戌") << "子"
                                    << "戌" << QStringList{};
        QTest::newRow("戌 with 戌") << "戌"
                                    << "戌" << QStringList{"華蓋"};
        QTest::newRow("酉 with 丑") << "酉"
                                    << "丑" << QStringList{"華蓋"};
        QTest::newRow("卯 with 未") << "卯"
                                    << "未" << QStringList{"華蓋"};
        QTest::newRow("卯 with 卯") << "卯"
                                    << "卯" << QStringList{};
    }
    void canopy() {
        QFETCH(QString, key);
        QFETCH(QString, branch);
        QFETCH(QStringList, stars);
        QCOMPARE(Canopy(key, branch), StarList(stars));
    }

    // 華蓋 stands at the branch that closes the key's group.
    void canopyStandsAtOneBranch() {
        for (const QString& key : kBranchNames) {
            // For key 子 (0), the closing member is 辰 (4 - 0 = 4). For 戌 (10) it is 戌 itself, with
            // a difference of 0, which matches the 戌 with 戌 row.
            const QString closing = GroupMemberAmong(key, {"辰", "未", "戌", "丑"});
            for (const QString& branch : kBranchNames)
                QCOMPARE(Canopy(key, branch), branch == closing ? StarList({"華蓋"}) : QString());
        }
    }

    // The box starts with one line of its own. The last three calls have arguments that carry no
    // star, so the result shows the earlier text kept and new lines appended in call order.
    void appendKeepsWhatIsThere() {
        std::string box = "・前\r\n";
        kesora::AppendBranchSpecialStars(box, "子", "戌");
        kesora::AppendCanopyStar(box, "子", "辰");
        kesora::AppendTravelHorseStar(box, "午", "丙", "申");
        kesora::AppendBranchSpecialStars(box, "子", "子");
        kesora::AppendCanopyStar(box, "子", "戌");
        kesora::AppendTravelHorseStar(box, "午", "丙", "酉");
        QCOMPARE(QString::fromStdString(box), StarList({"前", "寡宿", "血刃", "華蓋", "凶馬"}));
    }

    // Each pair of rows keeps one argument that, with the other argument
    // valid, would carry the star.
    void nineStarsIgnoreNonNames_data() { AddNonNameRows("子", "戌"); }
    // Each row spoils exactly one argument of the pair (子, 戌), which would otherwise give 寡宿 and
    // 血刃. An empty result therefore shows that the spoiled argument alone suppressed the stars.
    void nineStarsIgnoreNonNames() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, branch);
        QCOMPARE(QString::fromStdString(kesora::BranchSpecialStars(View(key), View(branch))), QString());
    }

    // Valid pair (子, 辰) gives 華蓋.
    void canopyIgnoresNonNames_data() { AddNonNameRows("子", "辰"); }
    void canopyIgnoresNonNames() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, branch);
        QCOMPARE(QString::fromStdString(kesora::CanopyStar(View(key), View(branch))), QString());
    }

    // With day branch 子, the opening member is 申, so the horse is at Branch(8 + 6) = 寅. With stem
    // 甲 fixed, the valid pair (子, 寅) would give 駅馬.
    void travelHorseIgnoresNonNames_data() { AddNonNameRows("子", "寅"); }
    void travelHorseIgnoresNonNames() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, branch);
        QCOMPARE(QString::fromStdString(kesora::TravelHorseStar(View(key), "甲", View(branch))), QString());
    }

private:
    // Declares the columns itself, so each calling _data slot gets key and branch as QByteArray.
    // It adds two rows with a stem in one place, then every NonNamesNear variant of the key with
    // the branch kept, and of the branch with the key kept.
    static void AddNonNameRows(const char* key, const char* branch) {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("branch");
        QTest::newRow("stem as key") << QByteArray("甲") << QByteArray(branch);
        QTest::newRow("stem as branch") << QByteArray(key) << QByteArray("甲");
        for (const auto& [label, text] : NonNamesNear(key))
            QTest::addRow("key: %s", label.constData()) << text << QByteArray(branch);
        for (const auto& [label, text] : NonNamesNear(branch))
            QTest::addRow("branch: %s", label.constData()) << QByteArray(key) << text;
    }
};

// QTEST_APPLESS_MAIN builds main without an application object; the .moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestBranchStars)
#include "test_branch_stars.moc"
