// The program finds its tune, click sound and modules beside the executable in
// the build tree, and under share/kesora and lib/kesora once installed.
#include <QtTest>

#include "modules/program_files.hpp"

using namespace kesora;

namespace {

// Cleans a path so that doubled or trailing separators do not matter in a comparison: "usr/bin/"
// and "usr/bin" both become "usr/bin".
QString Found(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)); }

}  // namespace

class TestProgramFiles : public QObject {
    Q_OBJECT
private slots:
    // Folders (ending in "/") and files made under a scratch root, the
    // executable's folder, and where the media and the modules are expected.
    void layouts_data() {
        // Entries in "made" are relative to the scratch root; one ending in "/" becomes a folder,
        // any other becomes an empty file.
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("modules");
        QTest::newRow("build tree") << QStringList{"build/bin/"} << "build/bin"
                                    << "build/bin"
                                    << "build/bin";
        QTest::newRow("installed") << QStringList{"usr/bin/", "usr/share/kesora/", "usr/lib/kesora/"} << "usr/bin"
                                   << "usr/share/kesora"
                                   << "usr/lib/kesora";
        // The executable's folder is passed with a trailing slash, yet the expected folders are
        // the same as in the plain installed row.
        QTest::newRow("installed, folder named with a slash")
            << QStringList{"usr/bin/", "usr/share/kesora/", "usr/lib/kesora/"} << "usr/bin/"
            << "usr/share/kesora"
            << "usr/lib/kesora";
        QTest::newRow("prefix with a space and Japanese")
            << QStringList{"opt/占い 道具/bin/", "opt/占い 道具/share/kesora/", "opt/占い 道具/lib/kesora/"}
            << "opt/占い 道具/bin"
            << "opt/占い 道具/share/kesora"
            << "opt/占い 道具/lib/kesora";
        // Installed without its modules the program stays silent; it never
        // takes modules from beside the executable instead.
        QTest::newRow("installed, modules missing") << QStringList{"usr/bin/", "usr/share/kesora/"} << "usr/bin"
                                                    << "usr/share/kesora"
                                                    << "usr/lib/kesora";
        // Neither share/other nor a lib/kesora folder on its own makes the layout an installed
        // one, so media and modules are both still expected beside the executable.
        QTest::newRow("build tree beside another program's files")
            << QStringList{"build/bin/", "build/share/other/", "build/lib/kesora/"} << "build/bin"
            << "build/bin"
            << "build/bin";
        // A plain file at share/kesora does not count as the installed media folder.
        QTest::newRow("share/kesora is a file, not a folder")
            << QStringList{"build/bin/", "build/share/kesora"} << "build/bin"
            << "build/bin"
            << "build/bin";
    }
    void layouts() {
        QFETCH(QStringList, made);
        QFETCH(QString, executable);
        QFETCH(QString, media);
        QFETCH(QString, modules);
        // Each data row gets a fresh scratch root, which QTemporaryDir deletes when the row ends.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& path : made) {
            if (path.endsWith('/')) {
                QVERIFY(QDir(root.path()).mkpath(path));
            } else {
                // The parent folders are made first, because opening a QFile for writing does not
                // create them; the open then leaves an empty file.
                QVERIFY(QDir(root.path()).mkpath(QFileInfo(path).path()));
                QFile file(root.filePath(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        // ProgramFilesOf is given the executable's folder, not the executable itself, and both
        // sides are cleaned before they are compared.
        const ProgramFiles found = ProgramFilesOf(root.filePath(executable).toStdString());
        QCOMPARE(Found(found.mediaFolder), QDir::cleanPath(root.filePath(media)));
        QCOMPARE(Found(found.moduleFolder), QDir::cleanPath(root.filePath(modules)));
    }

    // What the build and the install put down is where the lookup looks.
    void filesAreWhereTheyAreLookedFor_data() {
        QTest::addColumn<QString>("executableFolder");
        // The build row always runs; the install row is added only when KESORA_INSTALLED_PREFIX is
        // set in the environment.
        QTest::newRow("build tree") << QStringLiteral(KESORA_BUILD_PROGRAM_FOLDER);
        const QString prefix = qEnvironmentVariable("KESORA_INSTALLED_PREFIX");
        if (!prefix.isEmpty()) QTest::newRow("cmake --install") << prefix + "/bin";
    }
    void filesAreWhereTheyAreLookedFor() {
        QFETCH(QString, executableFolder);
        // The executable is checked first, so a wrong folder fails with that folder's path instead
        // of with a missing media file.
        QVERIFY2(QFile::exists(executableFolder + "/kesora"), qPrintable(executableFolder));
        const ProgramFiles found = ProgramFilesOf(executableFolder.toStdString());
        for (const char* media : {"M_S1.mid", "音１.wav"})
            QVERIFY2(QFile::exists(Found(found.mediaFolder) + '/' + QString::fromUtf8(media)), media);
        // The help file must be named index.html and must exist at the path derived from the found
        // folders.
        const QString help = QString::fromStdString(HelpFileOf(found));
        QCOMPARE(QFileInfo(help).fileName(), QStringLiteral("index.html"));
        QVERIFY2(QFile::exists(help), qPrintable(help));
        for (const char* module :
             {"libkesora_sequencer.so", "libkesora_sound.so", "libkesora_cups.so", "kesora-tune-renderer"})
            QVERIFY2(QFile::exists(Found(found.moduleFolder) + '/' + QString::fromUtf8(module)), module);
    }
};

// No QApplication is created, so the lookup runs without one.
QTEST_APPLESS_MAIN(TestProgramFiles)
#include "test_program_files.moc"
