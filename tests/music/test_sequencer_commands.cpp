// The music device's command strings and replies, played by FluidSynth in
// test mode: no audio driver, time moved on by rendering.
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "shell/music/sequencer_channel.hpp"
#include "tests/music/midi_bytes.hpp"
#include "tests/music/sequencer_options.hpp"

using namespace kesora;
using namespace std::chrono_literals;

namespace {

// Rendering moves the tune in audio blocks of about 23 ms.
constexpr qint64 kPositionToleranceMs = 30;

// Turns a Qt path into a filesystem path through its UTF-8 bytes, so non-ASCII names keep their
// letters.
std::filesystem::path Path(const QString& path) { return std::filesystem::path(path.toStdString()); }

// Output with no audio driver: the tune's time only moves when a test calls advance.
SequencerChannel::Options TestMode() { return testing::RenderedOutput(); }

}  // namespace

class TestSequencerCommands : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    // A valid tune, a text file that is not a tune, a path that does not exist, a named pipe and a
    // symbolic link to the tune, all made once in initTestCase.
    QString tune_, text_, missing_, fifo_, link_;

    // The command comes in by value, so replacing the {tune}, {text}, {missing}, {fifo} and {link}
    // placeholders changes only this copy.
    QString withPaths(QString command) const {
        return command.replace("{tune}", tune_)
            .replace("{text}", text_)
            .replace("{missing}", missing_)
            .replace("{fifo}", fifo_)
            .replace("{link}", link_);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        tune_ = folder_.filePath("two seconds.mid");
        text_ = folder_.filePath("not a tune.mid");
        missing_ = folder_.filePath("no such tune.mid");
        QVERIFY(midi_bytes::WriteFile(tune_, midi_bytes::TwoSecondTune()));
        QFile text(text_);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The text begins with "MT", as a MIDI header does, yet opening it must still fail with
        // 296.
        text.write("MT but not a MIDI file\n");
        fifo_ = folder_.filePath("M_S1.mid");
        // mkfifo returns 0 on success. The pipe is named like the shipped tune, so it can be told
        // apart from a tune only by what it is.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        link_ = folder_.filePath("link to the tune.mid");
        // On this platform QFile::link makes a symbolic link, so opening {link} reads the tune
        // through it.
        QVERIFY(QFile::link(tune_, link_));
    }

    // Each step is "+N" (play on N ms) or "command => result [reply]"; a reply
    // "~N" is a position within one audio block of N. The fixture tune lasts
    // 2000 ms.
    void script_data() {
        QTest::addColumn<QStringList>("steps");
        // The open step with its expected 0, shared by most rows.
        const QString open = "open {tune} type sequencer alias midifile => 0";

        // Time passing while stopped must leave the position at 0.
        QTest::newRow("stopped at 0 after open") << QStringList{open,
                                                                "status midifile mode => 0 stopped",
                                                                "status midifile position => 0 0",
                                                                "status midifile length => 0 2000",
                                                                "+300",
                                                                "status midifile position => 0 0"};
        // Advancing 700 ms while stopped leaves the position near 500; a play then goes on from
        // there, so another 300 ms lands near 800.
        QTest::newRow("stop holds the position, play goes on from it")
            << QStringList{open,
                           "play midifile => 0",
                           "+500",
                           "status midifile mode => 0 playing",
                           "status midifile position => 0 ~500",
                           "stop midifile  => 0",
                           "status midifile mode => 0 stopped",
                           "+700",
                           "status midifile position => 0 ~500",
                           "play midifile => 0",
                           "+300",
                           "status midifile position => 0 ~800",
                           "status midifile mode => 0 playing"};
        // The 2000 ms end falls between 1950 and 2050 ms, and once it is passed the position reads
        // exactly 2000, not the time that ran on.
        QTest::newRow("the end is seen when it is reached") << QStringList{open,
                                                                           "play midifile => 0",
                                                                           "+1950",
                                                                           "status midifile mode => 0 playing",
                                                                           "+100",
                                                                           "status midifile mode => 0 stopped",
                                                                           "status midifile position => 0 2000"};
        // Past the end the sound ran on into the next pass; the restart
        // takes that over, so the position counts what was already played.
        QTest::newRow("a restart at the end goes on from what ran on")
            << QStringList{open,
                           "play midifile => 0",
                           "+2100",
                           "status midifile mode => 0 stopped",
                           "status midifile position => 0 2000",
                           "play midifile from 0 => 0",
                           "status midifile mode => 0 playing",
                           "status midifile position => 0 100",
                           "+100",
                           "status midifile mode => 0 playing",
                           "status midifile position => 0 200"};
        // A stop at the end drops what ran past it, so play from 0 then starts at exactly 0, and
        // the play from 1000 before it leaves no trace.
        QTest::newRow("a restart after a stop at the end starts from 0")
            << QStringList{open,
                           "play midifile => 0",
                           "+2100",
                           "stop midifile  => 0",
                           "play midifile from 1000 => 0",
                           "play midifile from 0 => 0",
                           "status midifile position => 0 0",
                           "+100",
                           "status midifile position => 0 100"};
        // A plain play at 2000 ms does not start again, even 4000 ms later; only play from 0 does.
        QTest::newRow("play at the end stays stopped, also after the notes died away")
            << QStringList{open,
                           "play midifile => 0",
                           "+2100",
                           "play midifile => 0",
                           "+100",
                           "status midifile mode => 0 stopped",
                           "status midifile position => 0 2000",
                           "+4000",
                           "play midifile => 0",
                           "+100",
                           "status midifile mode => 0 stopped",
                           "status midifile position => 0 2000",
                           "play midifile from 0 => 0",
                           "+100",
                           "status midifile mode => 0 playing",
                           "status midifile position => 0 ~100"};
        // After 2100 ms the restart counts the 100 ms that ran on, the stop holds that 100
        // exactly, and 200 ms more of play gives 300.
        QTest::newRow("stop after a restart holds the restarted position")
            << QStringList{open,
                           "play midifile => 0",
                           "+2100",
                           "play midifile from 0 => 0",
                           "stop midifile  => 0",
                           "status midifile mode => 0 stopped",
                           "status midifile position => 0 100",
                           "+500",
                           "status midifile position => 0 100",
                           "play midifile => 0",
                           "+200",
                           "status midifile position => 0 300"};
        // play from moves the position at once. From 2000, the end, the tune stops within 50 ms.
        QTest::newRow("play from a time") << QStringList{open,
                                                         "play midifile from 1500 => 0",
                                                         "status midifile position => 0 1500",
                                                         "status midifile mode => 0 playing",
                                                         "+100",
                                                         "status midifile position => 0 ~1600",
                                                         "play midifile from 500 => 0",
                                                         "+100",
                                                         "status midifile position => 0 ~600",
                                                         "play midifile from 2000 => 0",
                                                         "+50",
                                                         "status midifile mode => 0 stopped"};
        // 282 for a time past the 2000 ms length, 270 for a time that is not a whole number of at
        // least 0, 273 for a missing time, 259 for an extra or unknown word. None of them starts
        // playing.
        QTest::newRow("play from: bad times") << QStringList{open,
                                                             "play midifile from 2001 => 282",
                                                             "play midifile from abc => 270",
                                                             "play midifile from -1 => 270",
                                                             "play midifile from => 273",
                                                             "play midifile from 1 2 => 259",
                                                             "play midifile to 5 => 259",
                                                             "status midifile mode => 0 stopped"};
        // 263 answers every command whose alias names nothing open.
        QTest::newRow("nothing open") << QStringList{"play midifile => 263", "stop midifile  => 263",
                                                     "close midifile => 263", "status midifile mode => 263",
                                                     "status midifile length => 263"};
        // Commands to an unknown alias fail with 263 and leave the open tune as it was.
        QTest::newRow("unknown alias while open")
            << QStringList{open, "status other mode => 263", "play other => 263", "close other => 263",
                           "status midifile mode => 0 stopped"};
        // 275 for a missing file or an empty path, 296 for a file that is not MIDI, 263 for
        // another device type, 273 for a missing type or alias, 259 for an extra word. After all
        // of these nothing is open.
        QTest::newRow("open: missing file, not MIDI, wrong device, parts missing")
            << QStringList{"open {missing} type sequencer alias midifile => 275",
                           "open {text} type sequencer alias midifile => 296",
                           "open  type sequencer alias midifile => 275",
                           "open {tune} type waveaudio alias midifile => 263",
                           "open {tune} type sequencer => 273",
                           "open {tune} type sequencer alias => 273",
                           "open {tune} => 273",
                           "open {tune} type sequencer alias midifile wait => 259",
                           "status midifile mode => 263"};
        // CTest stops the test if a FIFO is waited on.
        QTest::newRow("open: a FIFO is not a tune, a link to a tune is")
            << QStringList{"open {fifo} type sequencer alias midifile => 296", "status midifile mode => 263",
                           "open {link} type sequencer alias midifile => 0", "status midifile length => 0 2000"};
        // 289 when the alias is already open and 265 when another alias is asked for; the first
        // tune plays on, and after close the alias can be opened afresh at 0.
        QTest::newRow("a second open fails and the first tune plays on")
            << QStringList{open,
                           "play midifile => 0",
                           "+500",
                           "open {tune} type sequencer alias midifile => 289",
                           "open {tune} type sequencer alias other => 265",
                           "status midifile mode => 0 playing",
                           "status midifile position => 0 ~500",
                           "close midifile => 0",
                           "status midifile mode => 263",
                           open,
                           "status midifile position => 0 0"};
        // 261 for an empty or unknown command, 273 when the alias or status item is missing, 259
        // for an unknown item or an extra word.
        QTest::newRow("commands that are not understood") << QStringList{open,
                                                                         " => 261",
                                                                         "pause midifile => 261",
                                                                         "play => 273",
                                                                         "status midifile => 273",
                                                                         "status midifile colour => 259",
                                                                         "status midifile mode length => 259",
                                                                         "stop midifile now => 259",
                                                                         "close midifile now => 259",
                                                                         "status midifile mode => 0 stopped"};
        // Keywords and the alias match in any case, and quotes around the path are taken off.
        QTest::newRow("words in any case, a quoted path")
            << QStringList{"OPEN \"{tune}\" TYPE Sequencer ALIAS MidiFile => 0", "Play MIDIFILE => 0", "+100",
                           "Status midifile MODE => 0 playing"};
    }
    // Each row runs on a fresh device, so no state passes from one row to the next.
    void script() {
        QFETCH(QStringList, steps);
        SequencerChannel device(TestMode());
        for (const QString& step : steps) {
            if (step.startsWith('+')) {
                // "+300" moves the rendered output on by 300 ms.
                device.advance(std::chrono::milliseconds(step.mid(1).toInt()));
                continue;
            }
            const qsizetype arrow = step.indexOf(" => ");
            QVERIFY2(arrow >= 0, qPrintable(step));
            const QString command = withPaths(step.left(arrow));
            const QString expected = step.mid(arrow + 4);
            // The first word of the expected part is the result code and the rest is the reply.
            // For "0" there is no blank, left(-1) gives the whole string and the reply is empty;
            // "0 ~500" splits into 0 and "~500".
            const qsizetype blank = expected.indexOf(' ');
            const uint result = expected.left(blank).toUInt();
            const QString reply = blank < 0 ? QString() : expected.mid(blank + 1);

            const CommandReply got = device.send(command.toStdString());
            const QString gotText = QString::fromStdString(got.text);
            QVERIFY2(got.result == result,
                     qPrintable(QString("%1: result %2, expected %3").arg(step).arg(got.result).arg(result)));
            // A reply such as "~500" passes for any number from 470 to 530.
            if (reply.startsWith('~')) {
                const qint64 distance = qAbs(gotText.toLongLong() - reply.mid(1).toLongLong());
                QVERIFY2(distance <= kPositionToleranceMs, qPrintable(QString("%1: got %2").arg(step, gotText)));
            } else {
                // Exact match, so an empty expected reply also requires empty reply text.
                QVERIFY2(gotText == reply, qPrintable(QString("%1: got \"%2\"").arg(step, gotText)));
            }
        }
    }

    // The program folder may hold blanks and Japanese: the path goes into the
    // command as it is.
    void shippedTuneUnderBlanksAndJapanese() {
        // A folder path with blanks and Japanese, nested two deep; mkpath makes both levels.
        const QString folder = folder_.filePath("プログラム フォルダ/四柱 推命");
        QVERIFY(QDir().mkpath(folder));
        const QString copy = folder + "/曲 M_S1.mid";
        // The source folder macro joins the literal, so this copies the shipped tune from the
        // source tree.
        QVERIFY(QFile::copy(KESORA_SOURCE_DIR "/resources/M_S1.mid", copy));

        SequencerChannel device(TestMode());
        QCOMPARE(device.send(("open " + copy + " type sequencer alias midifile").toStdString()).result,
                 command_result::kOk);
        const CommandReply length = device.send("status midifile length");
        QCOMPARE(length.result, command_result::kOk);
        // The shipped tune's length is checked against a range of 30 to 60 seconds, not an exact
        // value.
        QVERIFY2(std::stoi(length.text) >= 30'000 && std::stoi(length.text) <= 60'000, length.text.c_str());
        QCOMPARE(device.send("play midifile").result, command_result::kOk);
        device.advance(1000ms);
        QCOMPARE(device.send("status midifile mode").text, std::string("playing"));
        // After one second of rendering the position is within one audio block of 1000.
        QVERIFY(qAbs(std::stoi(device.send("status midifile position").text) - 1000) <= kPositionToleranceMs);
    }

    void soundsThroughTheDefaultSoundFont() {
        // Skipped, not failed, when that sound font file is absent.
        if (!QFile::exists("/usr/share/sounds/sf2/default-GM.sf2")) QSKIP("timgm6mb-soundfont is not installed");
        SequencerChannel device(TestMode());
        QCOMPARE(device
                     .send(withPaths("open " KESORA_SOURCE_DIR "/resources/M_S1.mid type sequencer alias midifile")
                               .toStdString())
                     .result,
                 command_result::kOk);
        // When that file exists, the device picks it as its sound font.
        QCOMPARE(device.soundFont(), std::filesystem::path("/usr/share/sounds/sf2/default-GM.sf2"));
        QCOMPARE(device.send("play midifile").result, command_result::kOk);
        // advance returns the loudest sample rendered in those 4000 ms.
        const float peak = device.advance(4000ms);
        // Loud enough to hear, with room left before clipping.
        QVERIFY2(peak > 0.1f && peak < 0.9f, qPrintable(QString::number(peak)));
    }

    void withoutSoundFontSilentButWorking() {
        // Both sound font candidates are unusable, one missing and one plain text, so no sound
        // font is loaded.
        SequencerChannel device(testing::RenderedOutput({Path(missing_), Path(text_)}));
        QCOMPARE(device.send(withPaths("open {tune} type sequencer alias midifile").toStdString()).result,
                 command_result::kOk);
        QVERIFY(device.soundFont().empty());
        QCOMPARE(device.send("play midifile").result, command_result::kOk);
        // With no sound font the rendered peak is exactly 0, yet the position still moves.
        QCOMPARE(device.advance(500ms), 0.0f);
        QVERIFY(qAbs(std::stoi(device.send("status midifile position").text) - 500) <= kPositionToleranceMs);
        // 500 ms plus 1600 ms is 2100, past the 2000 ms end, so the mode reads stopped.
        device.advance(1600ms);
        QCOMPARE(device.send("status midifile mode").text, std::string("stopped"));
    }
};

// No QApplication is needed: the device is driven by commands and advance alone.
QTEST_APPLESS_MAIN(TestSequencerCommands)
#include "test_sequencer_commands.moc"
