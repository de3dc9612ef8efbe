// The program's real message boxes open over the window that raised them:
// the window of the innermost BoxesOver scope while it is shown, else the
// boxes' owner (the main window).
#include <QtTest>

#include "engine/message_boxes.hpp"
#include "forms/qt_message_boxes.hpp"
#include "tests/support/box_catcher.hpp"

using kesora::Answer;
using kesora::forms::AnswerOf;
using kesora::forms::BoxesOver;
using kesora::forms::QtMessageBoxes;
using kesora::testing::BoxCatcher;
using kesora::testing::ScreenCentreOf;

namespace {

// Two windows far apart on the screen: the main window top left, another bottom right.
struct TwoWindows {
    // main and other are declared before boxes, so main exists when boxes takes its address.
    // Members are destroyed in reverse, so boxes goes first.
    QWidget main;
    QWidget other;
    QtMessageBoxes boxes{&main};

    // The windows lie at opposite corners of the available screen, so where a box is centred shows
    // which window it was placed over.
    TwoWindows() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        main.setGeometry(screen.left() + 60, screen.top() + 60, 300, 200);
        other.setGeometry(screen.right() - 360, screen.bottom() - 260, 300, 200);
        main.show();
        other.show();
        // Both windows are shown; the wait covers only other.
        QVERIFY(QTest::qWaitForWindowExposed(&other));
    }
};

// The three box calls whose placement is tested.
enum class Raised { Inform, Notify, Ask };

void Raise(QtMessageBoxes& boxes, Raised kind) {
    switch (kind) {
    case Raised::Inform: boxes.inform("Kesora", "お知らせ"); break;
    case Raised::Notify: boxes.notify("Kesora", "お知らせ"); break;
    // With no answers given to the catcher, the question is expected to come back No.
    case Raised::Ask: QCOMPARE(boxes.ask("Kesora", "よろしいですか。"), kesora::Answer::No); break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Raised)

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void aBoxStandsOverTheWindowThatRaisedIt_data() {
        QTest::addColumn<Raised>("kind");
        QTest::addColumn<bool>("scoped");
        QTest::addColumn<bool>("scopedWindowShown");
        QTest::addColumn<bool>("overOther");
        // scopedWindowShown only matters when a scope is open, so this row leaves it true.
        QTest::newRow("no scope: over the main window") << Raised::Inform << false << true << false;
        QTest::newRow("inform over the scope's window") << Raised::Inform << true << true << true;
        QTest::newRow("notify over the scope's window") << Raised::Notify << true << true << true;
        QTest::newRow("question over the scope's window") << Raised::Ask << true << true << true;
        // A scope whose window is hidden gives way to the main window.
        QTest::newRow("the scope's window hidden: over the main window") << Raised::Notify << true << false << false;
    }
    void aBoxStandsOverTheWindowThatRaisedIt() {
        QFETCH(Raised, kind);
        QFETCH(bool, scoped);
        QFETCH(bool, scopedWindowShown);
        QFETCH(bool, overOther);
        TwoWindows w;
        // The window is hidden before any box is caught.
        if (!scopedWindowShown) w.other.hide();
        BoxCatcher catcher;
        if (scoped) {
            // The scope lasts only to the end of this block, so the box is raised while it is in
            // force.
            const BoxesOver over(&w.other);
            Raise(w.boxes, kind);
        } else {
            Raise(w.boxes, kind);
        }
        // Exactly one box opens for each raise.
        QCOMPARE(catcher.caught.size(), std::size_t{1});
        QWidget* expected = overOther ? &w.other : &w.main;
        QCOMPARE(catcher.caught[0].parent.data(), expected);
        // The box must be centred within 4 px, measured as the sum of the x and y offsets, of the
        // expected window's centre on screen.
        const QPoint centre = catcher.caught[0].geometry.center();
        QVERIFY2((centre - ScreenCentreOf(expected)).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centred at %1,%2").arg(centre.x()).arg(centre.y())));
    }

    // The button clicked in a real box, and what the question gets back.
    void aQuestionAnswersWithTheButtonClicked_data() {
        QTest::addColumn<bool>("offersCancel");
        QTest::addColumn<QMessageBox::StandardButton>("clicked");
        QTest::addColumn<Answer>("expected");
        QTest::newRow("Yes/No: はい") << false << QMessageBox::Yes << Answer::Yes;
        QTest::newRow("Yes/No: いいえ") << false << QMessageBox::No << Answer::No;
        QTest::newRow("Yes/No/Cancel: はい") << true << QMessageBox::Yes << Answer::Yes;
        QTest::newRow("Yes/No/Cancel: いいえ") << true << QMessageBox::No << Answer::No;
        QTest::newRow("Yes/No/Cancel: キャンセル") << true << QMessageBox::Cancel << Answer::Cancel;
    }
    void aQuestionAnswersWithTheButtonClicked() {
        QFETCH(bool, offersCancel);
        QFETCH(QMessageBox::StandardButton, clicked);
        QFETCH(Answer, expected);
        TwoWindows w;
        BoxCatcher catcher;
        // The catcher closes the box by clicking this button.
        catcher.answers = {clicked};
        const Answer answer =
            offersCancel ? w.boxes.askOrCancel("Kesora", "保存しますか。") : w.boxes.ask("Kesora", "よろしいですか。");
        QCOMPARE(catcher.caught.size(), std::size_t{1});
        QCOMPARE(answer, expected);
    }

    // A box closed by other means than its buttons: its close box or Esc.
    void aQuestionClosedOtherwise_data() {
        QTest::addColumn<bool>("offersCancel");
        QTest::addColumn<Answer>("expected");
        QTest::newRow("without Cancel: No") << false << Answer::No;
        QTest::newRow("with Cancel: Cancel") << true << Answer::Cancel;
    }
    void aQuestionClosedOtherwise() {
        QFETCH(bool, offersCancel);
        QFETCH(Answer, expected);
        // NoButton and Close both stand for a box closed without its buttons. They map to No when
        // Cancel is not offered and to Cancel when it is.
        QCOMPARE(AnswerOf(QMessageBox::NoButton, offersCancel), expected);
        QCOMPARE(AnswerOf(QMessageBox::Close, offersCancel), expected);
    }

    // Scopes stack: the inner scope wins while it lives, and once it ends the outer scope applies
    // again.
    void scopesNestAndTheInnermostWins() {
        TwoWindows w;
        BoxCatcher catcher;
        {
            const BoxesOver outer(&w.main);
            {
                const BoxesOver inner(&w.other);
                w.boxes.notify("Kesora", "内側");
            }
            w.boxes.notify("Kesora", "外側");
        }
        QCOMPARE(catcher.caught.size(), std::size_t{2});
        // The box raised inside both scopes goes to the inner scope's window.
        QCOMPARE(catcher.caught[0].parent.data(), &w.other);
        QCOMPARE(catcher.caught[1].parent.data(), &w.main);
    }

    // A scope given a child control places boxes over that control's top-level window.
    void aChildControlStandsForItsWindow() {
        TwoWindows w;
        auto* control = new QWidget(&w.other);
        control->setGeometry(5, 5, 20, 20);
        control->show();
        BoxCatcher catcher;
        {
            const BoxesOver over(control);
            w.boxes.inform("Kesora", "お知らせ");
        }
        QCOMPARE(catcher.caught.size(), std::size_t{1});
        QCOMPARE(catcher.caught[0].parent.data(), &w.other);
    }
};

// QTEST_MAIN creates the QApplication that real message boxes need.
QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
