/*
 * Checks StemOrBranch's parsing of names against the stem and branch tables and against the
 * engine's own look-ups. code() numbers stems from 0, then branches after kStemCount, and gives -1
 * for anything else. EngineCode maps StemIndex and BranchIndex into the same numbering, so the two
 * readers can be compared on every three-byte text that starts with a three-byte lead. Near-miss
 * texts from the test support must read as -1.
 */
#include <QTest>

#include "engine/cycle.hpp"
#include "stars/stem_or_branch.hpp"
#include "tests/stars/star_test_support.hpp"

using kesora::StemOrBranch;

namespace {
// What the engine's own look-ups make of a text, in the numbering of StemOrBranch::code().
int EngineCode(std::string_view text) {
    if (const auto stem = kesora::StemIndex(text)) return *stem;
    // Branch indices are offset past the stems, e.g. branch 2 becomes kStemCount + 2.
    if (const auto branch = kesora::BranchIndex(text)) return StemOrBranch::kStemCount + *branch;
    // -1 matches code() for a text that names nothing.
    return -1;
}
}  // namespace

class TestStemOrBranch : public QObject {
    Q_OBJECT

private slots:
    void namesAreRecognised() {
        for (int i = 0; i < StemOrBranch::kStemCount; ++i) {
            const StemOrBranch stem = StemOrBranch::FromName(kesora::kStems[static_cast<std::size_t>(i)]);
            QVERIFY(stem.isStem());
            QCOMPARE(stem.index(), i);
            QCOMPARE(StemOrBranch::FromStemName(kesora::kStems[static_cast<std::size_t>(i)]), stem);
            // A stem name must be refused by the branch-only look-up; the loop below checks the
            // reverse.
            QVERIFY(!StemOrBranch::FromBranchName(kesora::kStems[static_cast<std::size_t>(i)]).known());
        }
        for (int i = 0; i < StemOrBranch::kBranchCount; ++i) {
            const StemOrBranch branch = StemOrBranch::FromName(kesora::kBranches[static_cast<std::size_t>(i)]);
            QVERIFY(branch.isBranch());
            QCOMPARE(branch.index(), i);
            QCOMPARE(StemOrBranch::FromBranchName(kesora::kBranches[static_cast<std::size_t>(i)]), branch);
            QVERIFY(!StemOrBranch::FromStemName(kesora::kBranches[static_cast<std::size_t>(i)]).known());
        }
    }

    // Every three-byte text that starts like a three-byte UTF-8 character (all
    // kanji do) is read exactly as the engine's look-ups read it.
    void agreesWithTheEngineOnEveryThreeByteText() {
        std::string text(3, '\0');
        int recognised = 0;
        // Every lead byte 0xE0 to 0xEF with all 65536 following byte pairs, invalid sequences
        // included, for 16 × 65536 texts.
        for (int lead = 0xE0; lead <= 0xEF; ++lead) {
            for (int second = 0; second < 256; ++second) {
                for (int third = 0; third < 256; ++third) {
                    text[0] = static_cast<char>(lead);
                    text[1] = static_cast<char>(second);
                    text[2] = static_cast<char>(third);
                    const int code = StemOrBranch::FromName(text).code();
                    if (code != EngineCode(text)) QFAIL(qPrintable(QString::fromStdString(text)));
                    if (code >= 0) ++recognised;
                }
            }
        }
        // The texts recognised must number exactly kCodeCount, so no extra text is read as a name.
        QCOMPARE(recognised, StemOrBranch::kCodeCount);
    }

    void nearMissesAreNotNames_data() {
        QTest::addColumn<QByteArray>("text");
        // Near misses around one stem name and one branch name.
        for (const QByteArray& name : {QByteArray("甲"), QByteArray("亥")})
            for (const auto& [label, text] : kesora::testing::NonNamesNear(name))
                QTest::addRow("%s: %s", name.constData(), label.constData()) << text;
    }
    void nearMissesAreNotNames() {
        QFETCH(QByteArray, text);
        QCOMPARE(StemOrBranch::FromName(kesora::testing::View(text)).code(), -1);
    }
};

QTEST_APPLESS_MAIN(TestStemOrBranch)
#include "test_stem_or_branch.moc"
