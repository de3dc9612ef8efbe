// What a saved setting steers hears of it at once: the store tells its hook
// after every save that reached the file, and only then.
#include <QtTest>

#include <QRadioButton>

#include "forms/qt_message_boxes.hpp"
#include "shell/options/options_form.hpp"
#include "shell/options/options_layout.hpp"
#include "shell/options/options_window.hpp"
#include "tests/support/box_catcher.hpp"
#include "tests/support/scripted_boxes.hpp"

using namespace kesora;
using namespace kesora::shell;

namespace {

// The buttons' object names, which the layout keeps.
constexpr const char* kOkButton = "OkButton";
constexpr const char* kUpdateButton = "UpdateButton";

}  // namespace

class TestSettingsSaved : public QObject {
    Q_OBJECT
private slots:
    void musicSwitchedOffAndOnThroughTheWindow() {
        QTemporaryDir folder;
        SettingsStore store(folder.filePath("rizazede.dat"));
        QList<bool> heard;
        store.setSavedHook([&](const Settings& saved) { heard << saved.musicOn; });
        testing::ScriptedBoxes boxes;
        OptionsWindow window(store, boxes);
        window.show();
        OptionsForm* form = window.form();
        form->findChild<QRadioButton*>("MIDI_N")->click();
        form->findChild<QAbstractButton*>(kUpdateButton)->click();
        QCOMPARE(heard, QList<bool>{false});
        QVERIFY(!store.settings().musicOn);

        form->findChild<QRadioButton*>("MIDI_Y")->click();
        form->findChild<QAbstractButton*>(kOkButton)->click();
        QCOMPARE(heard, (QList<bool>{false, true}));
        QVERIFY(boxes.shown.empty());
    }

    // The font question of a save opens over the options window, not the main window.
    void questionsOfASaveOpenOverTheOptionsWindow() {
        QTemporaryDir folder;
        SettingsStore store(folder.filePath("rizazede.dat"));
        QWidget mainWindow;
        mainWindow.setGeometry(0, 0, 200, 120);
        mainWindow.show();
        forms::QtMessageBoxes boxes(&mainWindow);
        OptionsWindow window(store, boxes, &mainWindow);
        window.show();
        OptionsForm* form = window.form();
        form->move(380, 300);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->findChild<QRadioButton*>("Option9")->click();  // 大きいフォント: the save asks first
        testing::BoxCatcher catcher;
        catcher.answers = {QMessageBox::Yes};
        form->findChild<QAbstractButton*>(kUpdateButton)->click();
        QCOMPARE(catcher.caught.size(), 1u);
        QCOMPARE(catcher.caught[0].parent.data(), static_cast<QWidget*>(form));
        QVERIFY((catcher.caught[0].geometry.center() - testing::ScreenCentreOf(form)).manhattanLength() < 40);
    }

    // The user's configuration folder is made by the first save into it, and
    // what was saved is what the next run reads.
    void theFirstSaveMakesTheConfigurationFolder() {
        QTemporaryDir home;
        const QString file = home.filePath("config/kesora/rizazede.dat");
        SettingsStore store(file, SettingsStore::Folder::MadeOnSave);
        QVERIFY(!QFileInfo::exists(home.filePath("config")));
        Settings off;
        off.musicOn = false;
        QVERIFY(!store.save(off));
        QCOMPARE(QDir(home.filePath("config/kesora")).entryList(QDir::Files), QStringList{"rizazede.dat"});
        QVERIFY(!SettingsStore(file).settings().musicOn);
    }

    void aFailedSaveTellsNobody() {
        QTemporaryDir folder;
        SettingsStore store(folder.filePath("no such folder/rizazede.dat"));
        int heard = 0;
        store.setSavedHook([&](const Settings&) { ++heard; });
        Settings off;
        off.musicOn = false;
        QVERIFY(store.save(off).has_value());
        QCOMPARE(heard, 0);
        QVERIFY(store.settings().musicOn);
    }
};

QTEST_MAIN(TestSettingsSaved)
#include "test_settings_saved.moc"
