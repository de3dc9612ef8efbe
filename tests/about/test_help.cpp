// The help: its window, opened from the main window's menu ヘルプ and by F1,
// shows the help shipped with the program; the pages' own links lead somewhere.
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <memory>

#include "engine/chart_sheet.hpp"
#include "forms/japanese_look.hpp"
#include "shell/about/help_form.hpp"
#include "shell/about/help_window.hpp"
#include "shell/main_window/main_window.hpp"
#include "tests/support/scratch_home.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using namespace kesora::shell;

namespace {

const QString kHelpFile = QStringLiteral(KESORA_HELP_SOURCE);

QString PageText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::SetUpJapaneseLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void opensFromTheMainWindow_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu ヘルプ(&H)") << false;
        QTest::newRow("F1") << true;
    }
    void opensFromTheMainWindow() {
        QFETCH(bool, byKey);
        testing::ScratchHome home;
        testing::ScriptedBoxes boxes;
        ChartSheet sheet;
        HelpWindow help(kHelpFile);
        MainWindowHooks hooks;
        hooks.showHelp = [&] { help.show(); };
        MainWindow window(boxes, sheet, hooks);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!help.form());

        QAction* item = window.findChild<QAction*>(QStringLiteral("help"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("ヘルプ(&H)"));
        QVERIFY(window.menuBar()->actions().contains(item));
        if (byKey) QTest::keyClick(&window, Qt::Key_F1);
        else item->trigger();

        HelpForm* form = help.form();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Kesora ヘルプ"));
        QCOMPARE(form->pages()->documentTitle(), QStringLiteral("Kesora ヘルプ"));
        QCOMPARE(form->pages()->source(), QUrl::fromLocalFile(kHelpFile));
        for (const char* heading : {"人の入力", "時刻の入力", "命式の見かた", "注と、もう一方の命式", "大運・年運",
                                    "印刷とPDF", "データベース", "オプション（設定）"})
            QVERIFY2(form->pages()->toPlainText().contains(QString::fromUtf8(heading)), heading);
        QCOMPARE(boxes.shown.size(), std::size_t(0));

        // Asked again, the same window comes to the front.
        if (byKey) QTest::keyClick(&window, Qt::Key_F1);
        else item->trigger();
        QCOMPARE(help.form(), form);
    }

    // The program's look: its washi paper behind the page, its Gothic face.
    void helpWindowLook() {
        HelpWindow help(kHelpFile);
        help.show();
        HelpForm* form = help.form();
        const auto* paper = form->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(paper);
        QVERIFY(!paper->pixmap().isNull());
        QCOMPARE(paper->geometry(), QRect(QPoint(0, 0), form->size()));
        QCOMPARE(form->size(), QSize(640, 520));
        QCOMPARE(QFontInfo(form->pages()->font()).family(), QStringLiteral("IPAPGothic"));
        QVERIFY(!form->windowIcon().isNull());
    }

    void missingHelpSaysWhereItWasLookedFor() {
        QTemporaryDir nowhere;
        const QString missing = nowhere.filePath("help/index.html");
        HelpWindow help(missing);
        help.show();
        const QString shown = help.form()->pages()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("ヘルプのファイルが見つかりません。")), qPrintable(shown));
        QVERIFY2(shown.contains(missing), qPrintable(shown));
    }

    // Every link within the help names an anchor the help has.
    void linksLeadToAnchors() {
        const QString page = PageText(kHelpFile);
        QVERIFY(!page.isEmpty());
        QStringList anchors;
        for (const auto& match : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(page))
            anchors << match.captured(1);
        QStringList links;
        for (const auto& match : QRegularExpression(QStringLiteral("<a href=\"#([^\"]+)\"")).globalMatch(page))
            links << match.captured(1);
        QVERIFY(links.size() >= 8);
        for (const QString& link : links) QVERIFY2(anchors.contains(link), qPrintable(link));
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
