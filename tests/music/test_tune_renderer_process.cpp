// The tune rendered by the renderer program: the samples that arrive through
// the pipe are those FluidSynth renders in-process, and a renderer that is
// missing, fails, dies, writes something else or hangs leaves the tune
// silent, is killed when the tune is closed, and leaves no process behind.
#include <QtTest>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <span>
#include <string>

#include "shell/music/midi_timing.hpp"
#include "shell/music/render_tune.hpp"
#include "shell/music/sequencer_channel.hpp"
#include "shell/music/tune_renderer.hpp"
#include "shell/music/tune_samples.hpp"
#include "tests/music/midi_bytes.hpp"
#include "tests/music/sequencer_options.hpp"

using namespace kesora;

namespace {

constexpr auto kShippedTune = KESORA_SOURCE_DIR "/resources/M_S1.mid";
// Long enough to wait for a program started on a loaded machine.
constexpr int kStartWaitMs = 60'000;

std::string Bytes(const midi_bytes::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::shared_ptr<TuneSamples> SamplesFor(const std::string& midiFile) {
    const auto timing =
        MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile.data()), midiFile.size()));
    return std::make_shared<TuneSamples>(timing ? timing->lengthFrames(kTuneSampleRate) : 0, kTuneSampleRate);
}

// Rendered through the program; the renderer and its thread are gone after.
std::shared_ptr<TuneSamples> RenderedThrough(const std::filesystem::path& program, const std::string& midiFile,
                                             const std::vector<std::filesystem::path>& soundFonts) {
    auto samples = SamplesFor(midiFile);
    TuneRenderer renderer(program, midiFile, soundFonts, samples);
    samples->waitUntilComplete();
    return samples;
}

bool HasSound(std::span<const TuneSamples::Sample> samples) {
    return std::ranges::any_of(samples, [](TuneSamples::Sample sample) { return sample != 0; });
}

// Reaped, or never there: no zombie either.
bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Killed; a process whose parent died is reaped by another, in its own time.
bool ProcessDead(pid_t pid) {
    if (ProcessGone(pid)) return true;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray fields = stat.readAll();
    const qsizetype afterName = fields.lastIndexOf(')');
    return afterName >= 0 && fields.mid(afterName + 2, 1) == "Z";
}

pid_t PidIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return static_cast<pid_t>(file.readAll().trimmed().toInt());
}

}  // namespace

class TestTuneRendererProcess : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    std::string twoSeconds_;
    QString oneSecondPath_;

    // A stand-in renderer: a shell script, with {real} the real renderer,
    // {pid} a file for its process id and {other} another tune.
    std::filesystem::path script(const QString& name, QString body, bool executable = true) const {
        const QString path = folder_.filePath(name);
        body.replace("{real}", QString::fromStdString(testing::kTuneRenderer.string()))
            .replace("{pid}", pidFile(name))
            .replace("{other}", oneSecondPath_);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        file.setPermissions(executable ? readable | QFileDevice::ExeOwner : readable);
        return path.toStdString();
    }
    QString pidFile(const QString& name) const { return folder_.filePath(name + ".pid"); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        twoSeconds_ = Bytes(midi_bytes::TwoSecondTune());
        oneSecondPath_ = folder_.filePath("one second.mid");
        QVERIFY(midi_bytes::WriteFile(oneSecondPath_, midi_bytes::TuneOfLength(1000)));
    }

    // Frame for frame what FluidSynth renders in this process, with the same
    // soundfont reported.
    void samplesEqualAnInProcessRendering_data() {
        QTest::addColumn<QString>("tune");
        QTest::newRow("the shipped tune") << QString(kShippedTune);
        QTest::newRow("two seconds") << QString();
    }
    void samplesEqualAnInProcessRendering() {
        QFETCH(QString, tune);
        if (!QFile::exists("/usr/share/sounds/sf2/default-GM.sf2")) QSKIP("timgm6mb-soundfont is not installed");
        std::string midiFile = twoSeconds_;
        if (!tune.isEmpty()) {
            const auto bytes = MidiTiming::ReadBytes(tune.toStdString());
            QVERIFY(bytes);
            midiFile = *bytes;
        }
        const std::vector<std::filesystem::path> soundFonts = DefaultSoundFonts();

        const auto piped = RenderedThrough(testing::kTuneRenderer, midiFile, soundFonts);
        const auto here = SamplesFor(midiFile);
        RenderTune(midiFile, soundFonts, *here);

        QCOMPARE(piped->frameCount(), here->frameCount());
        QVERIFY(piped->frameCount() > 0);
        QCOMPARE(piped->soundFont(), here->soundFont());
        QVERIFY(!piped->soundFont().empty());
        const auto pipedFrames = piped->frames(0, piped->frameCount());
        const auto hereFrames = here->frames(0, here->frameCount());
        const auto [differs, _] = std::ranges::mismatch(pipedFrames, hereFrames);
        QCOMPARE(differs - pipedFrames.begin(), static_cast<std::ptrdiff_t>(pipedFrames.size()));
        QVERIFY(HasSound(pipedFrames));
    }

    // Whatever the renderer does wrong, the pass is complete at its exact
    // length, silent from where the good samples end, and the renderer is
    // reaped by then.
    void failingRendererLeavesSilence_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");  // empty: no renderer at all
        QTest::addColumn<bool>("executable");
        QTest::addColumn<qint64>("silentFrom");
        QTest::newRow("missing") << "missing" << QString() << true << qint64(0);
        QTest::newRow("not executable") << "not executable"
                                        << "exit 0" << false << qint64(0);
        const QString started = "echo $$ > \"{pid}\"\n";
        QTest::newRow("exits at once") << "exits" << started + "exit 0" << true << qint64(0);
        QTest::newRow("fails at once") << "fails" << started + "exit 1" << true << qint64(0);
        QTest::newRow("crashes") << "crashes" << started + "kill -SEGV $$" << true << qint64(0);
        QTest::newRow("half a header") << "half" << started + "printf KESTU" << true << qint64(0);
        QTest::newRow("garbage") << "garbage" << started + "head -c 100000 /dev/urandom" << true << qint64(0);
        QTest::newRow("another tune's length")
            << "other" << started + "\"{real}\" \"$@\" < \"{other}\"" << true << qint64(0);
        // About 1.1 s of the two: whole pieces of it are kept, the rest is silence.
        QTest::newRow("cut short") << "short" << started + "\"{real}\" \"$@\" | head -c 200000" << true
                                   << qint64(50'000);
    }
    void failingRendererLeavesSilence() {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(bool, executable);
        QFETCH(qint64, silentFrom);
        if (silentFrom > 0 && !QFile::exists("/usr/share/sounds/sf2/default-GM.sf2"))
            QSKIP("timgm6mb-soundfont is not installed");
        const std::filesystem::path program = body.isEmpty()
                                                  ? std::filesystem::path(folder_.filePath(name).toStdString())
                                                  : script(name, body, executable);

        const auto samples = RenderedThrough(program, twoSeconds_, DefaultSoundFonts());
        QCOMPARE(samples->frameCount(), qint64(88'200));
        QVERIFY(samples->complete());
        QVERIFY(!HasSound(samples->frames(silentFrom, samples->frameCount() - silentFrom)));
        QCOMPARE(HasSound(samples->frames(0, silentFrom)), silentFrom > 0);
        if (silentFrom == 0) QVERIFY(samples->soundFont().empty());
        if (const pid_t pid = PidIn(pidFile(name)); pid > 0) QVERIFY2(ProcessGone(pid), qPrintable(name));
    }

    // A renderer that never finishes: the tune still answers, stops and
    // closes at once, and closing (or dropping the device, as when the
    // program ends) kills the renderer and whatever it started.
    void hangingRendererIsKilled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("close");
        const QString started = "echo $$ > \"{pid}\"\n";
        QTest::newRow("sleeps, closed") << "sleeps" << started + "exec sleep 600" << true;
        QTest::newRow("sleeps, device dropped") << "sleeps dropped" << started + "exec sleep 600" << false;
        QTest::newRow("waits for a child of its own")
            << "waits" << started + "sleep 600 &\necho $! > \"{pid}.child\"\nwait" << true;
        QTest::newRow("stalls after a good start")
            << "stalls" << started + "\"{real}\" \"$@\" | head -c 50000\nexec sleep 600" << true;
    }
    void hangingRendererIsKilled() {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(bool, close);
        const QString tunePath = folder_.filePath("two seconds.mid");
        QVERIFY(midi_bytes::WriteFile(tunePath, midi_bytes::TwoSecondTune()));
        SequencerChannel::Options options = testing::RenderedOutput();
        options.renderer = script(name, body);
        auto device = std::make_unique<SequencerChannel>(std::move(options));

        QCOMPARE(device->send("open \"" + tunePath.toStdString() + "\" type sequencer alias midifile").result,
                 command_result::kOk);
        QTRY_VERIFY_WITH_TIMEOUT(PidIn(pidFile(name)) > 0, kStartWaitMs);
        const pid_t pid = PidIn(pidFile(name));
        const bool hasChild = body.contains(".child");
        if (hasChild) QTRY_VERIFY_WITH_TIMEOUT(PidIn(pidFile(name) + ".child") > 0, kStartWaitMs);
        QVERIFY(!ProcessGone(pid));

        QCOMPARE(device->send("play midifile").result, command_result::kOk);
        QCOMPARE(device->send("status midifile length").text, std::string("2000"));
        QCOMPARE(device->send("stop midifile").result, command_result::kOk);
        QCOMPARE(device->send("status midifile mode").text, std::string("stopped"));
        if (close) {
            QCOMPARE(device->send("close midifile").result, command_result::kOk);
            // Left for the next open to finish, not filled with silence.
            QVERIFY(device->samples());
            QVERIFY(!device->samples()->complete());
        } else {
            device.reset();
        }
        QVERIFY2(ProcessGone(pid), qPrintable(name));
        if (hasChild) QTRY_VERIFY_WITH_TIMEOUT(ProcessDead(PidIn(pidFile(name) + ".child")), kStartWaitMs);
    }

    // A tune closed while it is rendered, opened again: the renderer started
    // then renders the pass anew and the rest is taken from it, so the
    // samples are those of one whole rendering. Its first run stops after a
    // few pieces and hangs until the close kills it.
    void closedMidRenderingTakesUpWhereItStopped() {
        if (!QFile::exists("/usr/share/sounds/sf2/default-GM.sf2")) QSKIP("timgm6mb-soundfont is not installed");
        const QString tunePath = folder_.filePath("taken up.mid");
        QVERIFY(midi_bytes::WriteFile(tunePath, midi_bytes::TwoSecondTune()));
        const QString ranOnce = folder_.filePath("ran once");
        SequencerChannel::Options options = testing::RenderedOutput();
        options.renderer =
            script("first run stalls", "if [ -e \"" + ranOnce + "\" ]; then exec \"{real}\" \"$@\"; fi\n" + "touch \"" +
                                           ranOnce + "\"\n" + "\"{real}\" \"$@\" | head -c 100000\nexec sleep 600");
        SequencerChannel device(std::move(options));
        const std::string open = "open \"" + tunePath.toStdString() + "\" type sequencer alias midifile";

        QCOMPARE(device.send(open).result, command_result::kOk);
        const auto samples = device.samples();
        // Six whole pieces fit in what the first run lets through.
        QTRY_COMPARE_WITH_TIMEOUT(samples->framesReady(), qint64(6 * kPieceFrames), kStartWaitMs);
        QCOMPARE(device.send("close midifile").result, command_result::kOk);
        QCOMPARE(samples->framesReady(), qint64(6 * kPieceFrames));

        QCOMPARE(device.send(open).result, command_result::kOk);
        QCOMPARE(device.samples(), samples);
        samples->waitUntilComplete();
        const auto whole = SamplesFor(twoSeconds_);
        RenderTune(twoSeconds_, DefaultSoundFonts(), *whole);
        QCOMPARE(samples->soundFont(), whole->soundFont());
        const auto taken = samples->frames(0, samples->frameCount());
        const auto [differs, _] = std::ranges::mismatch(taken, whole->frames(0, whole->frameCount()));
        QCOMPARE(differs - taken.begin(), static_cast<std::ptrdiff_t>(taken.size()));
    }

    // A tune closed once its rendering is done keeps its samples: opening it
    // again renders nothing anew.
    void finishedRenderingIsKept() {
        const QString tunePath = folder_.filePath("kept.mid");
        QVERIFY(midi_bytes::WriteFile(tunePath, midi_bytes::TwoSecondTune()));
        SequencerChannel device(testing::RenderedOutput());
        const std::string open = "open \"" + tunePath.toStdString() + "\" type sequencer alias midifile";
        QCOMPARE(device.send(open).result, command_result::kOk);
        const auto samples = device.samples();
        QVERIFY(samples);
        samples->waitUntilComplete();
        QCOMPARE(device.send("close midifile").result, command_result::kOk);
        QCOMPARE(device.send(open).result, command_result::kOk);
        QCOMPARE(device.samples(), samples);
    }
};

QTEST_GUILESS_MAIN(TestTuneRendererProcess)
#include "test_tune_renderer_process.moc"
