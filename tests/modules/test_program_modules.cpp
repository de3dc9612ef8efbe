// The sound modules load from the program folder; without them the program
// stays silent and working. The click sounds on a private PulseAudio server.
#include <QtTest>

#include "chart_view/printing/printer_system_module.hpp"
#include "shell/music/sequencer_module.hpp"
#include "shell/sound/click_module.hpp"
#include "tests/support/null_sink_server.hpp"

using namespace kesora;

class TestProgramModules : public QObject {
    Q_OBJECT
    testing::NullSinkServer server_;

private slots:
    void initTestCase() {
        QString failure;
        QVERIFY2(server_.start(&failure), qPrintable(failure));
    }

    void sequencerFromTheProgramFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<uint>("openMissingFile");
        QTest::newRow("module present") << QString(KESORA_PROGRAM_FOLDER) << uint(command_result::kFileNotFound);
        QTest::newRow("module missing") << QString("/nonexistent/kesora") << uint(command_result::kUnknownDevice);
    }
    void sequencerFromTheProgramFolder() {
        QFETCH(QString, folder);
        QFETCH(uint, openMissingFile);
        const std::unique_ptr<CommandChannel> device = LoadSequencer(folder.toStdString());
        QVERIFY(device);
        QCOMPARE(device->send("open /nonexistent/M_S1.mid type sequencer alias midifile").result, openMissingFile);
        QCOMPARE(device->send("status midifile mode").result, command_result::kUnknownDevice);
    }

    void clickFromTheProgramFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("wav");
        QTest::addColumn<int>("played");
        const QString click = QString(KESORA_PROGRAM_FOLDER) + "/音１.wav";
        QTest::newRow("module and sound present") << QString(KESORA_PROGRAM_FOLDER) << click << 1;
        QTest::newRow("sound missing") << QString(KESORA_PROGRAM_FOLDER) << "/nonexistent/音１.wav" << 0;
        QTest::newRow("module missing") << QString("/nonexistent/kesora") << click << 0;
    }
    void clickFromTheProgramFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, wav);
        QFETCH(int, played);
        ClickSoundModule module(folder.toStdString());
        QCOMPARE(module.play(wav.toStdString()), played);
    }

    // The click's audio device is open only around a click: it closes once
    // the sound has played and opens again for the next click.
    void clickDeviceClosesWhenIdle() {
        ClickSoundModule module(KESORA_PROGRAM_FOLDER);
        const std::string click = std::string(KESORA_PROGRAM_FOLDER) + "/音１.wav";
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(module.play(click), 1);
            QVERIFY(module.deviceOpen());
            QTRY_VERIFY_WITH_TIMEOUT(!module.deviceOpen(), 20000);
        }
        QVERIFY(!ClickSoundModule("/nonexistent/kesora").deviceOpen());
    }

    // Without the printing module the program knows no printer and offers a PDF file.
    void printersWithoutTheModule() {
        const auto printers = chart_view::LoadPrinterSystem("/nonexistent/kesora");
        QVERIFY(printers);
        QVERIFY(!printers->defaultPrinter());
        QVERIFY(!printers->submit({}, "/nonexistent/chart.pdf", "命式").accepted);
    }
};

QTEST_APPLESS_MAIN(TestProgramModules)
#include "test_program_modules.moc"
