// The version window and the feature box.
#include <QtTest>

#include <QLabel>
#include <algorithm>

#include "forms/japanese_look.hpp"
#include "resources/pictures.hpp"
#include "shell/about/features.hpp"
#include "shell/about/program_icon.hpp"
#include "shell/about/version_form.hpp"
#include "shell/about/version_window.hpp"
#include "tests/support/scripted_boxes.hpp"
#include "tests/support/shown_text.hpp"

using namespace kesora;
using namespace kesora::shell;
using testing::RecordedMessage;
using testing::ScriptedBoxes;

namespace {

qsizetype CountTopLevel(const QString& name) {
    return std::ranges::count_if(QApplication::topLevelWidgets(),
                                 [&](const QWidget* w) { return w->objectName() == name; });
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::SetUpJapaneseLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // Both pictures, each at its own size and exactly as drawn, so the
    // desktop picks the sharp one for the task bar and the menu.
    void program_icon_holds_both_pictures() {
        const QIcon icon = ProgramIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(256, 256)}));
        for (const char* path : {pictures::kIcon32, pictures::kIcon256}) {
            // Compared as the screen gets them: premultiplied, as any pixmap holds them.
            const QImage drawn = QImage(QString::fromUtf8(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY(!drawn.isNull());
            QCOMPARE(icon.pixmap(drawn.size()).toImage().convertToFormat(drawn.format()), drawn);
        }
    }

    // What the main window starts with: the small picture alone, as drawn.
    void small_program_icon_holds_the_small_picture() {
        const QIcon icon = SmallProgramIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32)}));
        const QImage drawn =
            QImage(QString::fromUtf8(pictures::kIcon32)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icon.pixmap(drawn.size()).toImage().convertToFormat(drawn.format()), drawn);
    }

    void version_window_frame() {
        VersionWindow window;
        window.show();
        const VersionForm* form = window.form();
        QCOMPARE(form->objectName(), QStringLiteral("Form13"));
        QCOMPARE(form->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(form->size(), QSize(278, 104));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->isVisible());
        QVERIFY(!form->windowIcon().isNull());
        const auto* icon = form->findChild<QLabel*>(QStringLiteral("Image1"));
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        // The icon, the name and the version: no address to write to.
        QStringList shown;
        for (const QLabel* label : form->findChildren<QLabel*>()) shown << label->objectName();
        shown.sort();
        QCOMPARE(shown, (QStringList{"Image1", "Label1", "Label2"}));
    }

    void version_labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("face");  // the installed font the text is seen in
        QTest::addColumn<int>("pixels");    // its height on the screen's 96 dpi
        QTest::newRow("product name") << "Label1"
                                      << "Kesora" << QPoint(56, 16) << "IPAPGothic" << 32;
        // The version the build gives the program, as kesora-cast --version prints it.
        QTest::newRow("version") << "Label2"
                                 << "バージョン " KESORA_PROJECT_VERSION << QPoint(56, 64) << "IPAPGothic" << 19;
    }
    void version_labels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        VersionWindow window;
        window.show();
        auto* label = window.form()->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(QFontInfo(label->font()).family(), face);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), pixels);
        QCOMPARE(testing::ShownInk(label), testing::ReferenceInk(label, face, pixels, false));
        // Sized to its text from its own corner, and wholly inside the window.
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(window.form()->rect().contains(label->geometry()), qPrintable(QStringLiteral("%1 reaches %2,%3")
                                                                                   .arg(name)
                                                                                   .arg(label->geometry().right())
                                                                                   .arg(label->geometry().bottom())));
    }

    void version_window_is_single() {
        VersionWindow window;
        window.show();
        VersionForm* first = window.form();
        window.show();
        QCOMPARE(window.form(), first);
        QCOMPARE(CountTopLevel(QStringLiteral("Form13")), 1);

        QVERIFY(first->close());
        QVERIFY(!first->isVisible());
        window.show();
        QCOMPARE(window.form(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(CountTopLevel(QStringLiteral("Form13")), 1);
    }

    void feature_box() {
        ScriptedBoxes boxes;
        ShowFeatures(boxes);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(boxes.shown[0].kind, RecordedMessage::Kind::Inform);
        QCOMPARE(boxes.shown[0].title, std::string("Kesora"));
        QCOMPARE(QString::fromStdString(boxes.shown[0].text),
                 QStringLiteral("正式対応年代\r\n"
                                "　　西暦（1873年～2100年）\r\n"
                                "　　明治（6年～45年）\r\n"
                                "　　大正（元年～15年）\r\n"
                                "　　昭和（元年～64年）\r\n"
                                "　　平成（元年～31年）\r\n"
                                "　　令和（元年～82年）\r\n"
                                "節入りは天文計算で求めています（1912～2018年の節入り日は従来の表）。\r\n"
                                "以上の干支、変通星、補運（十二運星）、空亡を求められます。＋健康運\r\n"
                                "大運・年運と五行のバランスも求められます。\r\n"
                                "詳しい機能はヘルプ（F1キー）をご覧ください。\r\n"
                                "\r\n"
                                "♪ＮＥＷ♪ 月支元命の鑑定（命式へGO）"));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
