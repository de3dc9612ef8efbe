// The rendered tune played from memory: the exact length of a pass, the
// position replies, the run-on past the end that a restart takes over, stops
// and jumps as the output sees them, and a play asked for before the
// rendering is done. The output is a stand-in that takes samples only when
// the test asks, so nothing here depends on real time.
#include <QtTest>

#include <mutex>

#include "shell/music/sequenced_tune.hpp"
#include "shell/music/sequencer_channel.hpp"
#include "shell/music/tune_cursor.hpp"
#include "shell/music/tune_samples.hpp"
#include "tests/music/midi_bytes.hpp"
#include "tests/music/sequencer_options.hpp"

using namespace kesora;

namespace {

constexpr int kRate = 44100;

// Frame i carries its own number: low 15 bits on the left, the rest on the right.
TuneSamples::Sample Left(std::int64_t frame) { return static_cast<TuneSamples::Sample>(frame & 0x7FFF); }
TuneSamples::Sample Right(std::int64_t frame) { return static_cast<TuneSamples::Sample>(frame >> 15); }
std::int64_t FrameOf(const TuneSamples::Sample* frame) { return frame[0] + (std::int64_t{frame[1]} << 15); }

// Renders `count` numbered frames, as the renderer would.
void RenderNumbered(TuneSamples& samples, std::int64_t count) {
    const std::span<TuneSamples::Sample> out = samples.framesToWrite(count);
    const std::int64_t from = samples.framesReady();
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        out[2 * i] = Left(from + std::int64_t(i));
        out[2 * i + 1] = Right(from + std::int64_t(i));
    }
    samples.publish(std::int64_t(out.size() / 2));
}

// An output that takes samples only when asked, and logs what it is told.
class StandInOutput final : public SampleOutput {
public:
    explicit StandInOutput(TuneCursor& cursor) : cursor_(cursor) {}
    QStringList log;

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    void pause() override { log << "pause"; }
    void resume() override { log << "resume"; }
    void discard() override { log << "discard"; }
    void takeMore() override {
        std::scoped_lock hold(mutex_);
        log << "takeMore";
    }

    // The numbers of the frames handed on for a request of `frames`.
    QList<std::int64_t> take(std::int64_t frames) {
        std::vector<TuneSamples::Sample> buffer(static_cast<std::size_t>(frames * kTuneChannels));
        std::scoped_lock hold(mutex_);
        const TuneCursor::Piece piece = cursor_.fill(buffer);
        if (piece.discardHeld) log << "discard";
        QList<std::int64_t> numbers;
        for (std::int64_t i = 0; i < piece.frames; ++i) numbers << FrameOf(&buffer[std::size_t(i * 2)]);
        return numbers;
    }

private:
    TuneCursor& cursor_;
    std::mutex mutex_;
};

// A tune of `lengthMs` whose samples are numbered frames, `ready` of them rendered.
struct NumberedTune {
    std::shared_ptr<TuneSamples> samples;
    StandInOutput* output = nullptr;
    std::unique_ptr<SequencedTune> tune;

    NumberedTune(std::int64_t lengthMs, std::int64_t ready) {
        const auto timing = MidiTiming::Parse(midi_bytes::TuneOfLength(static_cast<std::uint32_t>(lengthMs)));
        Q_ASSERT(timing && timing->lengthMs() == lengthMs);
        samples = std::make_shared<TuneSamples>(timing->lengthFrames(kRate), kRate);
        RenderNumbered(*samples, ready);
        tune = std::make_unique<SequencedTune>(*timing, samples, [this](TuneCursor& cursor) {
            auto made = std::make_unique<StandInOutput>(cursor);
            output = made.get();
            return made;
        });
    }
    std::int64_t frames() const { return samples->frameCount(); }
};

QList<std::int64_t> Numbers(std::int64_t from, std::int64_t count) {
    QList<std::int64_t> numbers;
    for (std::int64_t i = 0; i < count; ++i) numbers << from + i;
    return numbers;
}

}  // namespace

class TestTuneCursor : public QObject {
    Q_OBJECT
private slots:
    // One pass is the tune's exact length at the output rate: 16-bit stereo,
    // four bytes a frame.
    void passIsTheTunesExactLength_data() {
        QTest::addColumn<quint32>("microsPerQuarter");
        QTest::addColumn<qint64>("frames");
        // All three read 2000 ms; the frames come from the exact length.
        QTest::newRow("2 s") << 500'000u << qint64(88'200);
        QTest::newRow("2.000 004 s: 0.18 frame more rounds down") << 500'001u << qint64(88'200);
        QTest::newRow("2.000 012 s: 0.53 frame more rounds up") << 500'003u << qint64(88'201);
        QTest::newRow("1.6 s") << 400'000u << qint64(70'560);
    }
    void passIsTheTunesExactLength() {
        QFETCH(quint32, microsPerQuarter);
        QFETCH(qint64, frames);
        const auto timing = MidiTiming::Parse(midi_bytes::FourQuartersAtTempo(microsPerQuarter));
        QVERIFY(timing);
        QCOMPARE(timing->lengthMs(), (microsPerQuarter * 4 + 500) / 1000);
        QCOMPARE(timing->lengthFrames(kRate), frames);
        const TuneSamples samples(timing->lengthFrames(kRate), kRate);
        QCOMPARE(samples.byteCount(), frames * 4);
    }

    // The position counts the frames handed on, in whole milliseconds; at the
    // end it reads the length, after a restart what ran on past the end.
    void positionReplies_data() {
        QTest::addColumn<qint64>("handed");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("playing");
        QTest::newRow("start") << qint64(0) << false << qint64(0) << true;
        QTest::newRow("one frame short of a millisecond") << qint64(44) << false << qint64(0) << true;
        QTest::newRow("middle") << qint64(44'100) << false << qint64(1000) << true;
        QTest::newRow("last frame not yet handed") << qint64(88'199) << false << qint64(1999) << true;
        QTest::newRow("end") << qint64(88'200) << false << qint64(2000) << false;
        QTest::newRow("ran on, not restarted") << qint64(88'200 + 4410) << false << qint64(2000) << false;
        QTest::newRow("end, restarted") << qint64(88'200) << true << qint64(0) << true;
        QTest::newRow("ran on, restarted") << qint64(88'200 + 4410) << true << qint64(100) << true;
    }
    void positionReplies() {
        QFETCH(qint64, handed);
        QFETCH(bool, restart);
        QFETCH(qint64, position);
        QFETCH(bool, playing);
        NumberedTune tune(2000, 88'200);
        tune.tune->play();
        QCOMPARE(tune.output->take(handed).size(), handed);
        if (restart) tune.tune->playFrom(0);
        QCOMPARE(tune.tune->positionMs(), position);
        QCOMPARE(tune.tune->playing(), playing);
        QCOMPARE(tune.tune->lengthMs(), qint64(2000));
    }

    // The frame after the last one is the first one, whatever the pieces.
    void restartWithoutAGap_data() {
        QTest::addColumn<qint64>("piece");
        QTest::newRow("pieces that end on the end") << qint64(4410);
        QTest::newRow("a piece across the end") << qint64(22'050 + 7);
        QTest::newRow("single frames") << qint64(1);
    }
    void restartWithoutAGap() {
        QFETCH(qint64, piece);
        NumberedTune tune(2000, 88'200);
        tune.tune->play();
        QList<std::int64_t> heard;
        for (int pass = 0; pass < 3; ++pass) {
            // The player's poll notices the end after a piece or two, and restarts.
            while (tune.tune->playing()) heard << tune.output->take(piece);
            heard << tune.output->take(piece);
            tune.tune->playFrom(0);
        }
        heard << tune.output->take(piece);
        QVERIFY(heard.size() > 3 * 88'200);
        for (qsizetype i = 0; i < heard.size(); ++i)
            QVERIFY2(heard[i] == i % 88'200, qPrintable(QString("frame %1 is %2").arg(i).arg(heard[i])));
        QVERIFY(!tune.output->log.contains("discard"));
    }

    // A stop pauses the output at once and nothing more is handed on; play
    // goes on with the very next frame.
    void stopSilencesAtOnce() {
        NumberedTune tune(2000, 88'200);
        tune.tune->play();
        QCOMPARE(tune.output->take(22'050), Numbers(0, 22'050));
        tune.output->log.clear();
        tune.tune->stop();
        QCOMPARE(tune.output->log, QStringList{"pause"});
        QCOMPARE(tune.output->take(22'050), QList<std::int64_t>{});
        QCOMPARE(tune.tune->positionMs(), qint64(500));
        QVERIFY(!tune.tune->playing());
        tune.tune->play();
        QCOMPARE(tune.output->log, (QStringList{"pause", "resume"}));
        QCOMPARE(tune.output->take(100), Numbers(22'050, 100));
    }

    // A jump drops what the output holds; a restart from 0 after a stop, or
    // before the end, is a jump too.
    void jumpsDiscardWhatTheOutputHolds_data() {
        QTest::addColumn<qint64>("handed");
        QTest::addColumn<bool>("stopFirst");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("next");
        QTest::newRow("to a time") << qint64(4410) << false << qint64(1500) << qint64(66'150);
        QTest::newRow("to a time that is not a whole frame") << qint64(4410) << false << qint64(3) << qint64(133);
        QTest::newRow("back to 0 before the end") << qint64(44'100) << false << qint64(0) << qint64(0);
        QTest::newRow("to 0 after a stop and a jump at the end") << qint64(88'300) << true << qint64(0) << qint64(0);
    }
    void jumpsDiscardWhatTheOutputHolds() {
        QFETCH(qint64, handed);
        QFETCH(bool, stopFirst);
        QFETCH(qint64, from);
        QFETCH(qint64, next);
        NumberedTune tune(2000, 88'200);
        tune.tune->play();
        tune.output->take(handed);
        if (stopFirst) {
            tune.tune->stop();
            tune.tune->playFrom(1000);
        }
        tune.output->log.clear();
        tune.tune->playFrom(from);
        QCOMPARE(tune.output->log, (QStringList{"discard", "resume"}));
        QCOMPARE(tune.tune->positionMs(), from);
        QCOMPARE(tune.output->take(3), Numbers(next, 3));
    }

    // Without a restart the run-on ends, and what the output holds of it is
    // dropped; the tune stays at its end. Played to the end by a jump, it
    // does not run on at all.
    void runOnEndsWithoutARestart() {
        NumberedTune tune(2000, 88'200);
        tune.tune->play();
        tune.output->take(88'200);
        const std::int64_t longest = kRate * TuneCursor::kLongestRunOn.count() / 1000;
        QCOMPARE(tune.output->take(longest + 10), Numbers(0, std::min<std::int64_t>(longest, 88'200)));
        QVERIFY(!tune.output->log.contains("discard"));
        QCOMPARE(tune.output->take(10), QList<std::int64_t>{});
        QVERIFY(tune.output->log.contains("discard"));
        QCOMPARE(tune.output->take(10), QList<std::int64_t>{});
        QCOMPARE(tune.tune->positionMs(), qint64(2000));
        tune.tune->play();
        QCOMPARE(tune.output->take(10), QList<std::int64_t>{});

        NumberedTune jumped(2000, 88'200);
        jumped.tune->playFrom(2000);
        QVERIFY(!jumped.tune->playing());
        QCOMPARE(jumped.output->take(100), QList<std::int64_t>{});
    }

    // Play before the rendering is done: nothing is handed on until samples
    // are there, the output is told as each piece is rendered, and the
    // position counts only what was handed on.
    void playBeforeTheRenderingIsReady() {
        NumberedTune tune(2000, 0);
        tune.tune->play();
        QVERIFY(tune.tune->playing());
        QCOMPARE(tune.output->take(4410), QList<std::int64_t>{});
        QCOMPARE(tune.tune->positionMs(), qint64(0));
        tune.output->log.clear();
        RenderNumbered(*tune.samples, 1000);
        QCOMPARE(tune.output->log, QStringList{"takeMore"});
        QCOMPARE(tune.output->take(4410), Numbers(0, 1000));
        QCOMPARE(tune.tune->positionMs(), qint64(22));
        RenderNumbered(*tune.samples, 88'200);
        QCOMPARE(tune.output->take(4410), Numbers(1000, 4410));
    }

    // A rendering that stops early leaves silence, and the tune still plays
    // on and ends as usual.
    void abandonedRenderingPlaysSilence() {
        NumberedTune tune(2000, 44'100);
        tune.samples->abandon();
        QVERIFY(tune.samples->complete());
        tune.tune->play();
        QCOMPARE(tune.output->take(44'100), Numbers(0, 44'100));
        const QList<std::int64_t> rest = tune.output->take(44'100);
        QCOMPARE(rest, QList<std::int64_t>(44'100, 0));
        QVERIFY(!tune.tune->playing());
    }

    // The device renders the file once, with FluidSynth, into a pass of its
    // exact length; a file FluidSynth cannot play, or no file, plays nothing.
    void deviceRendersTheTuneOnce() {
        QTemporaryDir folder;
        const QString path = folder.filePath("two seconds.mid");
        QVERIFY(midi_bytes::WriteFile(path, midi_bytes::TwoSecondTune()));
        SequencerChannel device(testing::RenderedOutput());
        const std::string open = "open " + path.toStdString() + " type sequencer alias midifile";
        QCOMPARE(device.send(open).result, command_result::kOk);
        const auto samples = device.samples();
        QVERIFY(samples);
        QCOMPARE(samples->frameCount(), qint64(88'200));
        QCOMPARE(device.send("close midifile").result, command_result::kOk);
        // The same file again: the same samples, not rendered anew.
        QCOMPARE(device.send(open).result, command_result::kOk);
        QCOMPARE(device.samples(), samples);

        SequencerChannel broken(testing::RenderedOutput());
        QCOMPARE(broken.send("open " + folder.filePath("missing.mid").toStdString() + " type sequencer alias midifile")
                     .result,
                 command_result::kFileNotFound);
        QVERIFY(!broken.samples());
        QCOMPARE(broken.advance(std::chrono::milliseconds(500)), 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestTuneCursor)
#include "test_tune_cursor.moc"
