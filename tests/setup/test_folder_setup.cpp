// Where the user's files live and the database folder setup: the first-run
// dialogue, Form17 with its drive and folder lists, "database.dat" written in
// one step into the configuration folder, the database opened in the folder
// it names, a named folder that cannot hold it, 設定(&S), and the files of an
// earlier build.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "engine/chart_sheet.hpp"
#include "files/config_folder.hpp"
#include "shell/database/record_set.hpp"
#include "shell/main_window/main_window.hpp"
#include "shell/setup/data_folder.hpp"
#include "shell/setup/database_location.hpp"
#include "shell/setup/folder_form.hpp"
#include "shell/setup/folder_list.hpp"
#include "shell/setup/pickable_drives.hpp"
#include "shell/setup/user_folders.hpp"
#include "tests/database/person_rows.hpp"
#include "tests/support/qt_strings.hpp"
#include "tests/support/scratch_home.hpp"

using namespace kesora;
using namespace kesora::testing;
using shell::Drive;
using shell::FolderForm;
using shell::MainWindow;
using shell::MountedVolume;

namespace {

// The first-run question exactly as the scripted boxes record it, as kind, title and text joined
// by bars. Tests compare the first shown box against it to tell a first run from any other start.
constexpr const char* kFirstRunQuestion =
    "ask|Kesora|初めてのご利用ですね。\r\nまずは、データベースの設定をしてもらいます。\r\n準備はよろしいですか。";

// An unreadable or missing file gives an empty array. A comparison with QByteArray() therefore
// also passes when there is no file, which is why firstRunCancelled checks existence separately.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Flattens each drive to "caption|folder" so a whole list can be compared in one QCOMPARE and
// printed readably when it differs.
QStringList Listed(const std::vector<Drive>& drives) {
    QStringList listed;
    for (const Drive& drive : drives) listed << drive.caption + "|" + drive.folder;
    return listed;
}

// Returns the visible text of each row in order, indentation blanks included; callers trim or
// strip them where only the names matter.
QStringList Entries(const shell::FolderList& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
    return entries;
}

// The main window of a user with a home of their own, started from a current
// folder; "database.dat" is in the user's configuration folder.
struct Program {
    // Supplies the user's home, configuration and data folders. Every path the program should
    // write to lies under it.
    ScratchHome home;
    // Holds the answers handed out to message boxes and records each box shown. Tests count and
    // compare the recorded boxes after a start.
    ScriptedBoxes boxes;
    ChartSheet sheet;
    // The two folders handed to startUp. They stay empty in a correct run, which is what
    // wroteOnlyUserFolders checks.
    QTemporaryDir programFolder;
    QTemporaryDir currentFolder;
    QTemporaryDir choices;  // folders the user picks from
    // A unique_ptr so that restart can destroy the window, and with it the open database, before a
    // new window opens the same file.
    std::unique_ptr<MainWindow> window;
    // Counted through signal connections made in start; restart sets both back to zero.
    int endRequests = 0;
    int setupsFinished = 0;

    // The location file inside the scratch home's configuration folder, not the current folder.
    QString datPath() const { return home.locationFile(); }
    void writeDat(const QByteArray& bytes) const { home.writeLocation(bytes); }
    // Connects the counters before calling startUp, so that signals emitted during start-up are
    // counted too. A false result is the program ending at once, as after a first-run No.
    bool start() {
        window = std::make_unique<MainWindow>(boxes, sheet, shell::MainWindowHooks{});
        QObject::connect(window.get(), &MainWindow::endRequested, [this] { ++endRequests; });
        QObject::connect(window.get(), &MainWindow::setupFinished, [this] { ++setupsFinished; });
        return window->startUp(currentFolder.path(), programFolder.path());
    }
    // The program ended and started again: the old window lets go of its database first.
    bool restart() {
        window.reset();
        // Clears the old record and leftover answers, so box counts after the restart start from
        // zero and no stale answer is consumed.
        boxes.shown.clear();
        boxes.answers.clear();
        endRequests = 0;
        setupsFinished = 0;
        return start();
    }
    // Nothing was ever written where the program was started or where it is installed.
    bool wroteOnlyUserFolders() const {
        // Both folders must have no entries at all, not merely no database files.
        return FolderListing(currentFolder.path()).isEmpty() && FolderListing(programFolder.path()).isEmpty();
    }
    // An empty string covers both a window with no record set and a record set with no current
    // row. Tests use it to see that no person was carried over.
    QString firstName() const {
        shell::RecordSet* records = window->records();
        return records && records->hasCurrent() ? records->field(shell::Field::Name) : QString();
    }
    // Clicks Command3 and then fills the name and the four combo boxes with fixed edit texts.
    // Nothing is stored until Command9 is clicked.
    void typePerson(const QString& name) const {
        const auto& c = window->controls();
        QTest::mouseClick(c.objectNamed("Command3"), Qt::LeftButton);
        c.objectNamed<QLineEdit>("Text1")->setText(name);
        const char* typed[][2] = {{"Combo1", "６０"}, {"Combo2", "１"}, {"Combo3", "１５"}, {"Combo4", "時刻不明"}};
        for (const auto& [box, text] : typed) c.objectNamed<QComboBox>(box)->setEditText(QString::fromUtf8(text));
    }
    void storePerson(const QString& name) const {
        typePerson(name);
        QTest::mouseClick(window->controls().objectNamed("Command9"), Qt::LeftButton);
    }
    // Null until the main window has made a folder form. Tests such as
    // firstRunNoEndsAndWritesNothing rely on that.
    FolderForm* form() const { return window->folderForm(); }
    // Sets the folder list's path directly, as if the user had navigated there.
    void choose(const QString& folder) const { form()->folders()->setPath(folder); }
    void click(const char* button) const { QTest::mouseClick(form()->controls().objectNamed(button), Qt::LeftButton); }
    // Looks the action up by object name among the window's children. The result is null if no
    // such action exists.
    QAction* menuItem(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

}  // namespace

class TestFolderSetup : public QObject {
    Q_OBJECT

private slots:
    void pickableDrives_data() {
        // An entry without a bar gives an empty label through section(1), as for "/" on its own.
        QTest::addColumn<QStringList>("mounted");  // root path, or root path|label
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("drives");
        // System mounts are dropped. The home folder follows "/" with a caption made from ホーム and
        // its path, even though "/home" itself is mounted.
        QTest::newRow("system mounts are left out")
            << QStringList{"/", "/proc", "/sys", "/run", "/dev/shm", "/home", "/boot/efi"} << "/home/hanako"
            << QStringList{"/|/", "ホーム (/home/hanako)|/home/hanako"};
        // The bare "/mnt" and "/media" are dropped. A volume with a label shows it:
        // "/media/hanako/USB|KESORA" becomes "KESORA (/media/hanako/USB)". Without a label the
        // last path part is used: "/mnt/backup" becomes "backup (/mnt/backup)". Entries are
        // ordered by path, so /media comes before /mnt and /mnt before /run.
        QTest::newRow("removable media, in path order")
            << QStringList{"/",      "/run/media/hanako/CARD|", "/media/hanako/USB|KESORA", "/mnt/backup|", "/mnt|",
                           "/media|"}
            << "/home/hanako"
            << QStringList{"/|/", "ホーム (/home/hanako)|/home/hanako", "KESORA (/media/hanako/USB)|/media/hanako/USB",
                           "backup (/mnt/backup)|/mnt/backup", "CARD (/run/media/hanako/CARD)|/run/media/hanako/CARD"};
        // When home is "/" it adds no second entry; only the root drive is listed.
        QTest::newRow("home at the root") << QStringList{"/"} << "/" << QStringList{"/|/"};
    }
    void pickableDrives() {
        QFETCH(QStringList, mounted);
        QFETCH(QString, home);
        QFETCH(QStringList, drives);
        std::vector<MountedVolume> volumes;
        // Splits each test entry into the root path and the label. The label is everything after
        // the first bar, so it may be empty.
        for (const QString& entry : mounted) volumes.push_back({entry.section('|', 0, 0), entry.section('|', 1)});
        QCOMPARE(Listed(shell::PickableDrives(volumes, home)), drives);
    }

    // Drive indexes refer to the list built in driveHoldingAFolder: 0 is "/", 1 is home and 2 is
    // the stick. "/" holds every absolute path, so the deepest holding drive must win:
    // "/media/u/USB/kesora" gives 2, not 0.
    void driveHoldingAFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("drive");
        QTest::newRow("on the stick") << "/media/u/USB/kesora" << 2;
        QTest::newRow("the stick itself") << "/media/u/USB" << 2;
        // Matching is by whole path parts. "/media/u/USB2" only shares a prefix string with
        // "/media/u/USB", so it falls back to "/" at 0.
        QTest::newRow("a name that only starts alike") << "/media/u/USB2" << 0;
        QTest::newRow("in the home folder") << "/home/u/docs" << 1;
        QTest::newRow("elsewhere") << "/opt/kesora" << 0;
    }
    void driveHoldingAFolder() {
        QFETCH(QString, folder);
        QFETCH(int, drive);
        const std::vector<Drive> drives{{"/", "/"}, {"home", "/home/u"}, {"USB", "/media/u/USB"}};
        QCOMPARE(shell::DriveHolding(drives, folder), drive);
    }

    void folderListShowsParentsThenFolders() {
        QTemporaryDir top;
        // Two plain folders in reverse order, a hidden folder, a Japanese name and a file. Only
        // the three visible folders, sorted, may appear as children.
        for (const char* name : {"b", "a", ".hidden", "四柱推命"}) QVERIFY(QDir(top.path()).mkdir(name));
        QFile(top.filePath("file.txt")).open(QIODevice::WriteOnly);
        shell::FolderList list;
        QSignalSpy moved(&list, &shell::FolderList::pathChanged);
        list.setPath(top.path());
        const QStringList parts = top.path().split('/', Qt::SkipEmptyParts);
        const QStringList entries = Entries(list);
        // There is one row for "/", one for each path part down to top itself, then three
        // children. For a top of /tmp/x that is "/", "tmp", "x", "a", "b" and "四柱推命": 2 + 1 + 3 =
        // 6 rows.
        QCOMPARE(entries.size(), parts.size() + 1 + 3);
        QCOMPARE(entries.first(), QString("/"));
        QCOMPARE(entries[parts.size()].trimmed(), parts.last());
        // The current row is top's own row, the last of the parent chain.
        QCOMPARE(list.currentRow(), parts.size());
        // Children are indented with blanks, which are removed here so only names and their order
        // are compared.
        QCOMPARE(entries.mid(parts.size() + 1).replaceInStrings(" ", ""), (QStringList{"a", "b", "四柱推命"}));
        // Double-click (activation) opens a folder.
        emit list.itemActivated(list.item(parts.size() + 3));
        QCOMPARE(list.path(), top.filePath("四柱推命"));
        // One pathChanged came from setPath and one from the activation.
        QCOMPARE(moved.count(), 2);
        // A folder that is gone opens its nearest parent.
        list.setPath(top.filePath("gone/deeper"));
        // Neither "gone" nor "deeper" exists, so the list walks up to top, the nearest existing
        // folder.
        QCOMPARE(list.path(), top.path());
    }

    void choosingADriveMovesTheFolderList() {
        QTemporaryDir stick, elsewhere;
        ScriptedBoxes boxes;
        // The location file path names an unused file; the form is only shown here, never
        // confirmed.
        FolderForm form(boxes, elsewhere.filePath("database.dat"), {});
        // The start folder lies under no drive but "/", so drive 0 is selected while the folder
        // list still shows the start folder itself rather than the drive's root.
        form.showDrives({{"/", "/"}, {"stick", stick.path()}}, elsewhere.path());
        QCOMPARE(form.drives()->currentIndex(), 0);
        QCOMPARE(form.folders()->path(), elsewhere.path());
        // Changing the drive combo moves the folder list to that drive's folder.
        form.drives()->setCurrentIndex(1);
        QCOMPARE(form.folders()->path(), stick.path());
        form.drives()->setCurrentIndex(0);
        QCOMPARE(form.folders()->path(), QString("/"));
    }

    void folderWindowLayout() {
        ScriptedBoxes boxes;
        FolderForm form(boxes, "database.dat", {});
        QCOMPARE(form.windowTitle(), QString("データベース設定"));
        QCOMPARE(form.size(), QSize(218, 232));
        // Fixed pixel geometry for the folder list and the drive combo.
        QCOMPARE(form.controls().objectNamed("Dir1")->geometry(), QRect(8, 8, 145, 142));
        QCOMPARE(form.controls().objectNamed("Drive1")->geometry(), QRect(8, 160, 113, 20));
        QCOMPARE(form.controls().objectNamed<QPushButton>("Command1")->text(), QString("OK"));
        QCOMPARE(form.controls().objectNamed<QPushButton>("Command2")->text(), QString("ｷｬﾝｾﾙ"));
        QCOMPARE(form.controls().objectNamed<QLabel>("Label1")->text(),
                 QString("Kesoraフォルダ（ディレクトリ）を選択してください。"));
        // Walks the focus chain once around from Dir1, keeping only named widgets that take Tab
        // focus. The result is the order Tab visits the controls.
        QStringList tabOrder;
        QWidget* w = form.controls().objectNamed("Dir1");
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) tabOrder << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form.controls().objectNamed("Dir1"));
        QCOMPARE(tabOrder, (QStringList{"Dir1", "Command1", "Command2", "Drive1"}));
    }

    // The folder comes back exactly as written, commas, quotes and blanks
    // included; blanks at either end or a quote at the start are kept by quotes.
    void locationFileRoundTrip_data() {
        // Reading strips exactly one pair of quotes around the whole line, and writing adds one
        // pair with nothing inside doubled. For example, `"/srv/a"` is written as `""/srv/a""` and
        // read back with its own quotes. A folder starting with a quote must therefore always be
        // quoted, or its own quotes would be taken off.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "/home/hanako/kesora" << QByteArray("/home/hanako/kesora");
        QTest::newRow("Japanese, with blanks")
            << "/home/花子/四柱推命 データ" << QByteArray("/home/花子/四柱推命 データ");
        // Commas alone never cause quoting.
        QTest::newRow("with a comma") << "/srv/a,b" << QByteArray("/srv/a,b");
        QTest::newRow("commas and blanks inside") << "/srv/a , b,,c" << QByteArray("/srv/a , b,,c");
        // The quote at the end does not cause quoting, because the line does not also start with
        // one.
        QTest::newRow("quotes inside and at the end")
            << "/srv/\"引用\" データ\"" << QByteArray("/srv/\"引用\" データ\"");
        QTest::newRow("blank at the end") << "/srv/データ " << QByteArray("\"/srv/データ \"");
        // The ideographic space counts as a blank, just as an ASCII space does.
        QTest::newRow("ideographic space at the end") << "/srv/データ　" << QByteArray("\"/srv/データ　\"");
        QTest::newRow("blank at the start") << " srv/a" << QByteArray("\" srv/a\"");
        QTest::newRow("quoted whole") << "\"/srv/a\"" << QByteArray("\"\"/srv/a\"\"");
        QTest::newRow("quote at the start") << "\"a,b" << QByteArray("\"\"a,b\"");
    }
    void locationFileRoundTrip() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, line);
        QTemporaryDir current;
        const QString path = current.filePath("database.dat");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than any new line and has a second line. The exact comparison
        // below shows the whole file was replaced, with no tail of the old bytes left.
        old.write(QByteArray(300, 'x') + "\r\nsecond line\r\n");
        old.close();
        // std::nullopt is success; a failure comes back as a message string.
        QCOMPARE(shell::WriteDatabaseLocation(path, folder), std::nullopt);
        QCOMPARE(Contents(path), line + "\r\n");
        QCOMPARE(shell::ReadDatabaseLocation(path), folder);
        // Only database.dat is left in the folder after the write.
        QCOMPARE(FolderListing(current.path()), QStringList{"database.dat"});
    }

    // One line cannot hold a name with a line break: refused, the old file kept.
    void locationWithALineBreakIsRefused() {
        QTemporaryDir current;
        const QString path = current.filePath("database.dat");
        // This write gives the file a known old content to compare against after the refused
        // writes.
        QCOMPARE(shell::WriteDatabaseLocation(path, "/srv/old"), std::nullopt);
        // A line feed and a carriage return are both refused, with the same message.
        for (const char* folder : {"/srv/a\nb", "/srv/a\rb"}) {
            const auto failure = shell::WriteDatabaseLocation(path, folder);
            QCOMPARE(failure, std::optional<QString>("フォルダの名前に改行が含まれています"));
            QCOMPARE(Contents(path), QByteArray("/srv/old\r\n"));
        }
    }

    // Files written by hand or by earlier builds: the whole first line,
    // whichever line end it has, without a pair of quotes around it.
    void locationFileAsFound_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("folder");
        // Only the first line is taken; the second line is ignored, and the comma is kept.
        QTest::newRow("comma, CR LF") << QByteArray("/srv/a,b\r\n/other\r\n") << "/srv/a,b";
        QTest::newRow("quoted, with a comma") << QByteArray("\"/srv/a, b\"\r\n") << "/srv/a, b";
        // LF-only and CR-only line ends end the line just as CR LF does.
        QTest::newRow("LF only") << QByteArray("/srv/a b\n/other\n") << "/srv/a b";
        QTest::newRow("CR only") << QByteArray("/srv/a b\r/other\r") << "/srv/a b";
        // A line without a line end is still read, and its trailing blank is kept: only a line of
        // nothing but blanks counts as empty.
        QTest::newRow("no line end") << QByteArray("/srv/a,b ") << "/srv/a,b ";
        // A single leading quote has no partner at the end, so the line is taken as it stands.
        QTest::newRow("one quote only") << QByteArray("\"/srv/a\r\n") << "\"/srv/a";
        QTest::newRow("empty quotes: a first run") << QByteArray("\"\"\r\n") << "";
        // Spaces, a tab and an ideographic space alone make the folder empty, even though a real
        // folder follows on the next line.
        QTest::newRow("blanks only: a first run") << QByteArray(" \t　\r\n/srv/a\r\n") << "";
        QTest::newRow("empty first line: a first run") << QByteArray("\r\n/srv/a\r\n") << "";
    }
    void locationFileAsFound() {
        QFETCH(QByteArray, file);
        QFETCH(QString, folder);
        QTemporaryDir current;
        const QString path = current.filePath("database.dat");
        QFile dat(path);
        QVERIFY(dat.open(QIODevice::WriteOnly));
        dat.write(file);
        dat.close();
        QCOMPARE(shell::ReadDatabaseLocation(path), folder);
    }

    // Only a regular file (after links) is read, and nothing is waited on:
    // a FIFO or a folder of that name is a first run like a missing file.
    void specialLocationFileIsAFirstRun_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("folder") << "folder";
    }
    void specialLocationFileIsAFirstRun() {
        QFETCH(QString, kind);
        // Program is used so the special file sits exactly at the location path a real start
        // reads.
        Program p;
        // The configuration folder must exist first, or mkfifo, symlink and mkdir at the location
        // path would fail.
        QVERIFY(QDir().mkpath(p.home.configFolder()));
        const QByteArray dat = QFile::encodeName(p.datPath());
        const QByteArray fifo = QFile::encodeName(p.choices.filePath("fifo"));
        // A FIFO with no writer would block a plain open and read. The reading and the start below
        // must return rather than wait.
        if (kind == "fifo") QCOMPARE(::mkfifo(dat.constData(), 0600), 0);
        if (kind == "link to fifo") {
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            // The link points at a FIFO in another folder, so following the link still leads to
            // something that is not a regular file.
            QCOMPARE(::symlink(fifo.constData(), dat.constData()), 0);
        }
        if (kind == "folder") QVERIFY(QDir().mkdir(p.datPath()));
        QCOMPARE(shell::ReadDatabaseLocation(p.datPath()), QString());
        p.boxes.answers = {Answer::No};
        // With a No answer the start must fail after exactly one box, the first-run question, with
        // nothing else attempted.
        QVERIFY(!p.start());
        QCOMPARE(p.boxes.shown.size(), 1u);
        QCOMPARE(Seen(p.boxes.shown[0]), QString(kFirstRunQuestion));
    }

    void locationFileBehindALinkIsRead() {
        QTemporaryDir current;
        const QString real = current.filePath("real.dat");
        QCOMPARE(shell::WriteDatabaseLocation(real, "/home/花子/kesora"), std::nullopt);
        // The link has the expected name while the data sits in real.dat. The read must follow it
        // to the regular file behind it.
        QVERIFY(QFile::link(real, current.filePath("database.dat")));
        QCOMPARE(shell::ReadDatabaseLocation(current.filePath("database.dat")), QString("/home/花子/kesora"));
    }

    void locationFileThatCannotBeWrittenKeepsItsOldContent() {
        // When RunUnprivileged returns false the body is skipped, because the check depends on
        // permission bits being enforced.
        if (!RunUnprivileged("locationFileThatCannotBeWrittenKeepsItsOldContent")) return;
        QTemporaryDir current;
        const QString path = current.filePath("database.dat");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("/old/folder\r\n");
        old.close();
        // The folder becomes read-only while the file itself keeps its mode. A failure here means
        // the write needs a new entry in the folder, not just a rewrite of the existing file.
        QVERIFY(chmod(QFile::encodeName(current.path()).constData(), 0555) == 0);
        const auto failure = shell::WriteDatabaseLocation(path, "/new/folder");
        // The mode is restored before any check can return, so the temporary folder can still be
        // removed.
        chmod(QFile::encodeName(current.path()).constData(), 0755);
        QVERIFY(failure);
        QCOMPARE(Contents(path), QByteArray("/old/folder\r\n"));
        // A location file whose parent folder is missing is a failure too.
        QVERIFY(shell::WriteDatabaseLocation(QDir(current.path()).filePath("missing/database.dat"), "/x"));
    }

    void firstRunYesThenOk() {
        Program p;
        // The folder name contains a blank inside but none at the end, so the location file below
        // must hold it unquoted.
        const QString chosen = QDir(p.choices.path()).filePath("四柱推命 データ");
        QVERIFY(QDir().mkpath(chosen));
        p.boxes.answers = {Answer::Yes};
        QVERIFY(p.start());
        // startUp returned true, yet the window is only waiting. It has no record set, and its
        // data and new-person controls stay disabled until the folder is confirmed.
        QVERIFY(p.window->awaitingSetup());
        QVERIFY(p.form() && p.form()->isVisible());
        QVERIFY(!p.window->records());
        QVERIFY(!p.window->controls().objectNamed("Data2")->isEnabled());
        QVERIFY(!p.window->controls().objectNamed("Command3")->isEnabled());
        p.choose(chosen);
        p.click("Command1");
        QCOMPARE(p.boxes.shown.size(), 1u);
        QCOMPARE(Seen(p.boxes.shown[0]), QString(kFirstRunQuestion));
        QCOMPARE(p.endRequests, 0);
        QVERIFY(!p.form()->isVisible());
        // The chosen folder is written in the local 8-bit encoding followed by CR LF.
        QCOMPARE(Contents(p.datPath()), chosen.toLocal8Bit() + "\r\n");

        // The run goes on as a normal start would: the database in the chosen
        // folder, the program's own click and tune.
        QVERIFY(!p.window->awaitingSetup());
        // setupFinished is emitted once on confirming. After the restart below it stays at 0,
        // because a normal start does not emit it.
        QCOMPARE(p.setupsFinished, 1);
        QVERIFY(p.window->records());
        QCOMPARE(p.window->databasePath(), DatabaseIn(chosen));
        QVERIFY(QFile::exists(DatabaseIn(chosen)));
        QVERIFY(p.window->controls().objectNamed("Data2")->isEnabled());
        QVERIFY(!p.window->controls().objectNamed("Data2")->isHidden());
        QVERIFY(p.window->controls().objectNamed("Command3")->isEnabled());
        QCOMPARE(p.window->programFolder(), p.programFolder.path());
        // After a first-run setup, the click sound and tune are looked for in the program folder,
        // not in the chosen data folder.
        QCOMPARE(p.window->clickSoundPath(), p.programFolder.filePath("音１.wav"));
        QCOMPARE(p.window->tunePath(), p.programFolder.filePath("M_S1.mid"));
        p.storePerson("山田花子");

        // The next start is a normal one, with the database in the chosen folder.
        QVERIFY(p.restart());
        // No boxes are shown on this start: the written location file is read and its folder
        // opened without asking.
        QVERIFY(p.boxes.shown.empty());
        QVERIFY(p.window->records());
        QCOMPARE(p.firstName(), QString("山田花子"));
        QCOMPARE(p.setupsFinished, 0);
        QVERIFY(p.wroteOnlyUserFolders());
    }

    // A folder named with commas, quotes and a blank at the end keeps its
    // people: the next starts open the database in that folder, never one in
    // the folder its name starts with.
    void folderWithCommasQuotesAndBlanksKeepsItsPeople() {
        Program p;
        // The name has commas, quotes and a trailing blank, so it is written quoted, as the exact
        // comparison below checks.
        const QString chosen = p.choices.filePath("a,b \"占い\" ,c ");
        QVERIFY(QDir().mkpath(chosen));
        QVERIFY(QDir().mkpath(p.choices.filePath("a")));
        p.boxes.answers = {Answer::Yes};
        QVERIFY(p.start());
        p.choose(chosen);
        p.click("Command1");
        QCOMPARE(p.endRequests, 0);
        QCOMPARE(p.window->databasePath(), DatabaseIn(chosen));
        QCOMPARE(Contents(p.datPath()), "\"" + chosen.toLocal8Bit() + "\"\r\n");

        QVERIFY(p.restart());
        QVERIFY(p.boxes.shown.empty());
        QVERIFY(!p.window->awaitingSetup());
        QCOMPARE(p.window->databasePath(), DatabaseIn(chosen));
        p.storePerson("山田花子");
        QVERIFY(p.restart());
        QVERIFY(p.boxes.shown.empty());
        QCOMPARE(p.window->databasePath(), DatabaseIn(chosen));
        QCOMPARE(p.firstName(), QString("山田花子"));
        QVERIFY(FolderListing(p.choices.filePath("a")).isEmpty());
    }

    // The proposal is the user's data folder, made only when OK takes it.
    void firstRunProposesTheUsersDataFolder() {
        Program p;
        p.boxes.answers = {Answer::Yes};
        QVERIFY(p.start());
        // The folder list opens on a data folder that does not yet exist; neither it nor the
        // configuration folder has been made.
        QCOMPARE(p.form()->folders()->path(), p.home.dataFolder());
        QVERIFY(!QFileInfo::exists(p.home.dataFolder()));
        QVERIFY(!QFileInfo::exists(p.home.configFolder()));
        p.click("Command1");
        QCOMPARE(p.endRequests, 0);
        QCOMPARE(p.window->databasePath(), DatabaseIn(p.home.dataFolder()));
        // OK creates the data folder and the configuration folder, and the configuration folder
        // then holds only the location file.
        QVERIFY(QFileInfo(p.home.dataFolder()).isDir());
        QCOMPARE(FolderListing(p.home.configFolder()), QStringList{"database.dat"});
        QCOMPARE(Contents(p.datPath()), p.home.dataFolder().toLocal8Bit() + "\r\n");

        QVERIFY(p.restart());
        QVERIFY(p.boxes.shown.empty());
        QCOMPARE(p.window->databasePath(), DatabaseIn(p.home.dataFolder()));
        p.storePerson("山田花子");
        QVERIFY(p.restart());
        QCOMPARE(p.firstName(), QString("山田花子"));
        // The window must release the database before StoredRows opens the file directly.
        p.window.reset();  // lets go of the file
        QCOMPARE(StoredRows(DatabaseIn(p.home.dataFolder())).size(), 1u);
        QVERIFY(p.wroteOnlyUserFolders());
    }

    // A proposed folder that cannot be made is refused, and the window stays.
    void chosenFolderThatCannotBeMadeIsRefused() {
        Program p;
        p.boxes.answers = {Answer::Yes};
        QVERIFY(p.start());
        // A plain file stands where the parent of the proposed folder would be, so that folder
        // cannot be created.
        QFile file(p.choices.filePath("a file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString impossible = p.choices.filePath("a file/kesora");
        // propose is used instead of choose, to put a folder that does not exist into the list.
        p.form()->folders()->propose(impossible);
        p.click("Command1");
        // The first box is the first-run question and the second is the refusal, built from
        // ChosenFolderRefusal with the Missing state.
        QCOMPARE(p.boxes.shown.size(), 2u);
        QCOMPARE(Seen(p.boxes.shown[1]),
                 "inform|Kesora|" + Q(shell::ChosenFolderRefusal(shell::DataFolderState::Missing, impossible)));
        QVERIFY(p.form()->isVisible());
        QCOMPARE(p.endRequests, 0);
        // Nothing is written: there is still no location file, and the form stays open for another
        // choice.
        QVERIFY(!QFileInfo::exists(p.datPath()));
    }

    void firstRunNoEndsAndWritesNothing() {
        Program p;
        p.boxes.answers = {Answer::No};
        QVERIFY(!p.start());
        QCOMPARE(p.boxes.shown.size(), 1u);
        // After No, no folder form is ever made, and neither user folder is created.
        QVERIFY(!p.form());
        QVERIFY(!QFileInfo::exists(p.home.configFolder()));
        QVERIFY(!QFileInfo::exists(p.home.dataFolder()));
        QVERIFY(p.wroteOnlyUserFolders());
    }

    // A blank location file is a first run too; leaving the folder window either way ends the program.
    void firstRunCancelled_data() {
        // A null QByteArray stands for no location file at all. isNull tells it apart from a row's
        // written data, blank or not.
        QTest::addColumn<QByteArray>("dat");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("ｷｬﾝｾﾙ, no file") << QByteArray() << false;
        QTest::newRow("close box, blanks only") << QByteArray(" \t　\r\n") << true;
    }
    void firstRunCancelled() {
        QFETCH(QByteArray, dat);
        QFETCH(bool, byCloseBox);
        Program p;
        if (!dat.isNull()) p.writeDat(dat);
        p.boxes.answers = {Answer::Yes};
        QVERIFY(p.start());
        // The close box takes the same path as ｷｬﾝｾﾙ: one end request and no further box.
        if (byCloseBox) p.form()->close();
        else p.click("Command2");
        QCOMPARE(p.endRequests, 1);
        QCOMPARE(p.boxes.shown.size(), 1u);
        QVERIFY(!p.form()->isVisible());
        QCOMPARE(Contents(p.datPath()), dat.isNull() ? QByteArray() : dat);
        QCOMPARE(QFile::exists(p.datPath()), !dat.isNull());
    }

    // OK takes the database in the chosen folder at once, after the current
    // person's edits were written where they belong; the next start opens the
    // same folder. ｷｬﾝｾﾙ changes nothing.
    void setupFromTheMenu_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK writes and switches") << true;
        QTest::newRow("ｷｬﾝｾﾙ only hides") << false;
    }
    void setupFromTheMenu() {
        QFETCH(bool, ok);
        Program p;
        QTemporaryDir first;
        const QString chosen = p.choices.filePath("別の フォルダ");
        QVERIFY(QDir().mkpath(chosen));
        // The location file names the first folder, which already holds a database with one
        // person, so this start is a normal one.
        p.writeDat(first.path().toLocal8Bit() + "\r\n");
        QVERIFY(MakeDatabase(DatabaseIn(first.path()), {{"山田", "５９", "２", "４", "時刻", "昭和"}}));
        QVERIFY(p.start());
        QCOMPARE(p.firstName(), QString("山田"));
        // Changes the name in the window without storing it, so a pending edit exists when the
        // setup window opens.
        p.window->controls().objectNamed<QLineEdit>("Text1")->setText("山田太郎");  // edited, not stored
        p.menuItem("settei")->trigger();
        QVERIFY(p.form()->isVisible());
        // The form opens on the folder the location file currently names.
        QCOMPARE(p.form()->folders()->path(), first.path());
        p.choose(chosen);
        // The edit is written over 山田 only when the user says so: on OK here,
        // on 新規 in the old folder after ｷｬﾝｾﾙ.
        p.boxes.choices = {"書き換える"};
        p.click(ok ? "Command1" : "Command2");
        QVERIFY(!p.form()->isVisible());
        // OK shows exactly one Choose box for the pending edit, while ｷｬﾝｾﾙ shows none.
        QCOMPARE(p.boxes.shown.size(), ok ? 1u : 0u);
        if (ok) QCOMPARE(p.boxes.shown.front().kind, RecordedMessage::Kind::Choose);
        p.boxes.shown.clear();
        QCOMPARE(p.endRequests, 0);
        QCOMPARE(Contents(p.datPath()), (ok ? chosen : first.path()).toLocal8Bit() + "\r\n");
        const QString folder = ok ? chosen : first.path();
        // After OK from the menu, the click sound is looked for in the newly chosen folder. ｷｬﾝｾﾙ
        // leaves it in the program folder where start-up put it.
        QCOMPARE(p.window->clickSoundPath(),
                 ok ? QDir(chosen).filePath("音１.wav") : p.programFolder.filePath("音１.wav"));
        QCOMPARE(p.window->databasePath(), DatabaseIn(folder));
        QVERIFY(p.window->records());
        if (ok) {
            // The edit went into the old database before the switch. The new database in the
            // chosen folder starts with no rows.
            QCOMPARE(StoredRows(DatabaseIn(first.path())).front().front(), QString("山田太郎"));
            QCOMPARE(p.window->records()->storedCount(), 0);
        }
        // A second request shows the same window again.
        FolderForm* window = p.form();
        p.menuItem("settei")->trigger();
        QCOMPARE(p.form(), window);
        QVERIFY(window->isVisible());
        window->hide();

        // Who is stored now is there at the next start.
        p.storePerson("鈴木");
        QVERIFY(p.restart());
        QVERIFY(p.boxes.shown.empty());
        QCOMPARE(p.window->databasePath(), DatabaseIn(folder));
        // With OK, 鈴木 is the only person in the new database. With ｷｬﾝｾﾙ, the first record is 山田
        // renamed to 山田太郎 when storePerson answered the queued overwrite question.
        QCOMPARE(p.firstName(), QString(ok ? "鈴木" : "山田太郎"));
        p.window.reset();  // lets go of the file
        QCOMPARE(StoredRows(DatabaseIn(folder)).back().front(), QString("鈴木"));
        QVERIFY(p.wroteOnlyUserFolders());
    }

    void okWhenTheLocationFileCannotBeWrittenSaysSoAndStays() {
        Program p;
        // The location file names an existing folder, so the start is normal and the menu can open
        // the form.
        p.writeDat(p.choices.path().toLocal8Bit() + "\r\n");
        QVERIFY(p.start());
        p.menuItem("settei")->trigger();
        // A file where the configuration folder should be: no user, root included, can write there.
        QVERIFY(QDir(p.home.configFolder()).removeRecursively());
        QFile blocker(p.home.configFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        p.click("Command1");
        QCOMPARE(p.boxes.shown.size(), 1u);
        // Only the fixed first line of the message is compared; the text after the line break is
        // not checked here.
        QVERIFY(Seen(p.boxes.shown[0]).startsWith("inform|Kesora|設定を保存できませんでした。\r\n"));
        QVERIFY(p.form()->isVisible());
        QCOMPARE(p.endRequests, 0);
        // A failed OK leaves the blocking file in place: nothing is removed or made to get round
        // it.
        QVERIFY(QFileInfo(p.home.configFolder()).isFile());
    }

    // Never another database in its place: the user is asked, and either
    // chooses a folder again or ends the program. Nothing is made meanwhile.
    void namedFolderThatCannotHoldTheDatabase_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Answer>("answer");
        // The rows cover a missing folder with a missing parent, a folder under a plain file, and
        // a plain file named as the folder. The Yes rows then go on to choose again.
        QTest::newRow("missing, choose again") << "missing" << Answer::Yes;
        QTest::newRow("missing, end") << "missing" << Answer::No;
        QTest::newRow("under a file, end") << "under a file" << Answer::No;
        QTest::newRow("a file, choose again") << "a file" << Answer::Yes;
    }
    void namedFolderThatCannotHoldTheDatabase() {
        QFETCH(QString, kind);
        QFETCH(Answer, answer);
        Program p;
        QFile file(p.choices.filePath("a file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString named = kind == "missing"        ? p.choices.filePath("外付け ディスク/kesora")
                              : kind == "under a file" ? p.choices.filePath("a file/kesora")
                                                       : p.choices.filePath("a file");
        // A plain file is NotAFolder, while both kinds of unreachable folder are Missing.
        const auto state = kind == "a file" ? shell::DataFolderState::NotAFolder : shell::DataFolderState::Missing;
        QCOMPARE(shell::CheckDataFolder(named), state);
        // The location file names the folder, so this is not a first run. The question shown is
        // the one for a named folder, from DataFolderQuestion.
        p.writeDat(named.toUtf8() + "\r\n");
        p.boxes.answers = {answer};
        QCOMPARE(p.start(), answer == Answer::Yes);
        QCOMPARE(p.boxes.shown.size(), 1u);
        QCOMPARE(Seen(p.boxes.shown[0]), "ask|Kesora|" + Q(shell::DataFolderQuestion(state, named)));
        QVERIFY(!p.window->records());
        // The state is checked again after the start to show nothing was created; the choices
        // folder still holds only the plain file.
        QCOMPARE(shell::CheckDataFolder(named), state);
        QCOMPARE(FolderListing(p.choices.path()), QStringList{"a file"});
        QVERIFY(!QFileInfo::exists(p.home.dataFolder()));
        QVERIFY(p.wroteOnlyUserFolders());
        if (answer == Answer::No) {
            QVERIFY(!p.form());
            return;
        }
        QVERIFY(p.window->awaitingSetup());
        QVERIFY(p.form()->isVisible());
        // For every kind, the form opens on the choices folder, the nearest existing folder above
        // the named one.
        QCOMPARE(p.form()->folders()->path(), p.choices.path());
        p.choose(p.choices.path());
        p.click("Command1");
        // Confirming an existing folder adds no box beyond the question at start.
        QCOMPARE(p.boxes.shown.size(), 1u);
        QCOMPARE(p.endRequests, 0);
        QCOMPARE(p.setupsFinished, 1);
        QVERIFY(!p.window->awaitingSetup());
        QCOMPARE(p.window->databasePath(), DatabaseIn(p.choices.path()));
        QVERIFY(p.window->records());
        QCOMPARE(Contents(p.datPath()), p.choices.path().toLocal8Bit() + "\r\n");
    }

    // Root writes into folders whatever their bits say, so this runs as nobody.
    void readOnlyNamedFolderIsAsked() {
        // The same skip rule as above: permission bits are not enforced for root.
        if (!RunUnprivileged("readOnlyNamedFolderIsAsked")) return;
        Program p;
        const QString named = p.choices.filePath("読み取り専用");
        QVERIFY(QDir().mkdir(named));
        // 0555 makes the folder readable but not writable, which CheckDataFolder must report as
        // ReadOnly.
        QVERIFY(chmod(QFile::encodeName(named).constData(), 0555) == 0);
        const auto state = shell::CheckDataFolder(named);
        p.writeDat(named.toUtf8() + "\r\n");
        p.boxes.answers = {Answer::No};
        const bool started = p.start();
        // The mode is restored straight after the start and before the checks, so a failed check
        // cannot leave the folder read-only.
        chmod(QFile::encodeName(named).constData(), 0755);
        QCOMPARE(state, shell::DataFolderState::ReadOnly);
        QVERIFY(!started);
        QCOMPARE(p.boxes.shown.size(), 1u);
        QCOMPARE(Seen(p.boxes.shown[0]), "ask|Kesora|" + Q(shell::DataFolderQuestion(state, named)));
        QVERIFY(FolderListing(named).isEmpty());
        // With the bits restored the folder is Usable, so ReadOnly came from the mode alone and
        // the folder was not changed.
        QCOMPARE(shell::CheckDataFolder(named), shell::DataFolderState::Usable);
    }

    // The folders follow the environment as the base directory rules say,
    // and the command line finds the same configuration folder as the windows.
    void userFolders_data() {
        // Other values are folder names under the scratch root, set as absolute paths.
        QTest::addColumn<QString>("configHome");  // "unset", "empty", "relative" or a folder name
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("config");  // under the scratch root
        QTest::addColumn<QString>("data");
        QTest::newRow("both set") << "cfg"
                                  << "dat"
                                  << "cfg/kesora"
                                  << "dat/kesora";
        QTest::newRow("blanks and Japanese") << "設定 の場所"
                                             << "データ 置き場"
                                             << "設定 の場所/kesora"
                                             << "データ 置き場/kesora";
        // The expected paths show the scratch home's HOME set to a "home" folder under its root.
        QTest::newRow("unset: under the home folder") << "unset"
                                                      << "unset"
                                                      << "home/.config/kesora"
                                                      << "home/.local/share/kesora";
        QTest::newRow("empty: under the home folder") << "empty"
                                                      << "empty"
                                                      << "home/.config/kesora"
                                                      << "home/.local/share/kesora";
        // A relative value is not an absolute path, so it is ignored, as an empty or unset one is.
        QTest::newRow("relative: ignored") << "relative"
                                           << "relative"
                                           << "home/.config/kesora"
                                           << "home/.local/share/kesora";
    }
    void userFolders() {
        QFETCH(QString, configHome);
        QFETCH(QString, dataHome);
        QFETCH(QString, config);
        QFETCH(QString, data);
        ScratchHome home;
        // Sets, empties or removes each variable. Named values are made absolute under the scratch
        // root before being put in the environment.
        const auto set = [&](const char* variable, const QString& value) {
            if (value == "unset") qunsetenv(variable);
            else if (value == "empty") qputenv(variable, "");
            else if (value == "relative") qputenv(variable, "kesora-relative");
            else qputenv(variable, QFile::encodeName(QDir(home.root()).filePath(value)));
        };
        set("XDG_CONFIG_HOME", configHome);
        set("XDG_DATA_HOME", dataHome);
        const QDir root(home.root());
        QCOMPARE(shell::UserConfigFolder(), root.filePath(config));
        QCOMPARE(shell::ProposedDataFolder(), root.filePath(data));
        QCOMPARE(shell::DatabaseLocationFile(), root.filePath(config + "/database.dat"));
        QCOMPARE(shell::SettingsFile(), root.filePath(config + "/rizazede.dat"));
        // The command-line function returns a narrow string, which is decoded and cleaned so it
        // compares equal to the windows' path.
        QCOMPARE(QDir::cleanPath(QFile::decodeName(KesoraConfigFolder().c_str())), root.filePath(config));
    }

    // An earlier build kept the two setting files in the folder it was
    // started in and the database beside the program. They are copied once,
    // never moved; a database with an unfinished log is left alone.
    void earlierBuildFilesAreCopiedOnce_data() {
        QTest::addColumn<bool>("unfinishedLog");
        QTest::newRow("closed database") << false;
        QTest::newRow("database with a log") << true;
    }
    void earlierBuildFilesAreCopiedOnce() {
        QFETCH(bool, unfinishedLog);
        Program p;
        const QString named = p.choices.filePath("四柱推命");
        QVERIFY(QDir().mkpath(named));
        // The earlier location file names a folder that exists. The settings file is six short
        // lines, compared only byte for byte.
        const QByteArray dat = named.toLocal8Bit() + "\r\n", settings = "3\r\n1\r\n2\r\n2\r\n1\r\n1\r\n";
        const QString oldDat = p.currentFolder.filePath("database.dat");
        const QString oldSettings = p.currentFolder.filePath("rizazede.dat");
        for (const auto& [path, bytes] : {std::pair{oldDat, dat}, std::pair{oldSettings, settings}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QString oldDatabase = DatabaseIn(p.programFolder.path());
        // The earlier database sits beside the program and holds one person.
        QVERIFY(MakeDatabase(oldDatabase, {{"山田", "５９", "２", "４", "時刻", "昭和"}}));
        if (unfinishedLog) {
            // A file named like the database with "-wal" added stands for an unfinished log. With
            // it, the earlier database must not be taken.
            QFile log(oldDatabase + "-wal");
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write("not yet in the database");
        }
        // The program folder's listing and the database digest are taken before start, to prove
        // afterwards that nothing there was changed or removed.
        const QStringList oldProgramFiles = FolderListing(p.programFolder.path());
        const QByteArray oldDigest = FileDigest(oldDatabase);

        QVERIFY(p.start());
        // Both earlier setting files are copied byte for byte into the configuration folder.
        QCOMPARE(Contents(p.datPath()), dat);
        QCOMPARE(Contents(QDir(p.home.configFolder()).filePath("rizazede.dat")), settings);
        QCOMPARE(p.window->databasePath(), DatabaseIn(named));
        // Without a log, the named folder's database holds the earlier person. With a log, it is a
        // new empty database and no current record exists.
        QCOMPARE(p.firstName(), unfinishedLog ? QString() : QString("山田"));
        // The earlier files stay as they were.
        QCOMPARE(Contents(oldDat), dat);
        QCOMPARE(Contents(oldSettings), settings);
        QCOMPARE(FolderListing(p.programFolder.path()), oldProgramFiles);
        QCOMPARE(FileDigest(oldDatabase), oldDigest);

        // Once: a later change there is not taken again.
        QFile changed(oldDat);
        QVERIFY(changed.open(QIODevice::WriteOnly));
        // The earlier location file now names another folder, but the next start must keep the
        // configuration copy made the first time.
        changed.write(p.choices.path().toLocal8Bit() + "\r\n");
        changed.close();
        QVERIFY(p.restart());
        QCOMPARE(Contents(p.datPath()), dat);
        QCOMPARE(p.window->databasePath(), DatabaseIn(named));
    }

    // A "database.dat" that names no folder there is no earlier setup of
    // ours: a fresh user is asked the first-run question, and nothing is
    // written anywhere before a folder is chosen.
    void strayFilesAreNotTaken() {
        Program p;
        // Both stray files name a folder that does not exist, and a database sits beside the
        // program, yet none of them may be taken.
        const QStringList stray{"database.dat", "rizazede.dat"};
        for (const QString& name : stray) {
            QFile file(p.currentFolder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(p.choices.filePath("gone").toUtf8() + "\r\n");
        }
        QVERIFY(MakeDatabase(DatabaseIn(p.programFolder.path()), {{"山田", "５９", "２", "４", "時刻", "昭和"}}));
        const QStringList programFiles = FolderListing(p.programFolder.path());
        p.boxes.answers = {Answer::No};
        QVERIFY(!p.start());
        // A fresh user with such files is asked the first-run question, just as a user with no
        // files at all.
        QCOMPARE(Seen(p.boxes.shown.at(0)), QString(kFirstRunQuestion));
        QVERIFY(!QFileInfo::exists(p.home.configFolder()));
        // The current folder still holds just the two stray files.
        QCOMPARE(FolderListing(p.currentFolder.path()), stray);
        QCOMPARE(FolderListing(p.programFolder.path()), programFiles);
        // The home folder stays empty and "gone" is not created, so nothing was written before a
        // folder was chosen.
        QVERIFY(FolderListing(p.home.home()).isEmpty());
        QVERIFY(FolderListing(p.choices.path()).isEmpty());
    }
};

// Creates the application object the widgets need and runs each private slot. Every data row
// becomes its own run.
QTEST_MAIN(TestFolderSetup)
#include "test_folder_setup.moc"
