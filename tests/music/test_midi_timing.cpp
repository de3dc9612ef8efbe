// Reading a MIDI file's length and clock from its own bytes.
#include <QtTest>

#include "shell/music/midi_timing.hpp"
#include "tests/music/midi_bytes.hpp"

using namespace kesora;
using namespace midi_bytes;

// Registering the byte type lets QTest carry whole files as a data column, which addColumn<Bytes>
// needs.
Q_DECLARE_METATYPE(midi_bytes::Bytes)

namespace {
// Plain text that does not start with a MIDI header, so Parse must refuse it.
const Bytes kText = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n', 'n', 'o', ' ', 'm', 'i', 'd', 'i'};
}  // namespace

class TestMidiTiming : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a file, its expected length in ticks and in ms, and one tick whose time in ms
    // is checked with msAtTick.
    void playableFiles_data() {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<qint64>("totalTicks");
        QTest::addColumn<qint64>("lengthMs");
        QTest::addColumn<qint64>("probeTick");
        QTest::addColumn<qint64>("probeMs");

        // With no tempo event the default of 500 ms a beat holds: 960 ticks at 480 a beat are 2
        // beats, 1000 ms, and tick 480 falls at 500 ms.
        QTest::newRow("no tempo event: 120 a minute")
            << File(0, 480, {Track({{0, NoteOn(60)}, {960, NoteOff(60)}, {0, EndOfTrack()}})}) << qint64(960)
            << qint64(1000) << qint64(480) << qint64(500);
        QTest::newRow("two-second fixture")
            << TwoSecondTune() << qint64(1920) << qint64(2000) << qint64(1440) << qint64(1500);
        // The first 960 ticks at 500 ms a beat take 1000 ms and the next 960 at 1000 ms a beat
        // take 2000 ms, so the total is 3000. Tick 1440 is 1000 ms plus 480 slow ticks, 2000 ms.
        QTest::newRow("tempo halves half-way")
            << File(0, 480, {Track({{0, Tempo(500'000)}, {960, Tempo(1'000'000)}, {960, EndOfTrack()}})})
            << qint64(1920) << qint64(3000) << qint64(1440) << qint64(2000);
        // A tempo in the second track also times the first track's notes: 192 ticks at 96 a beat
        // are 2 beats of 250 ms, 500 ms.
        QTest::newRow("tempo from another track acts on all")
            << File(1, 96,
                    {Track({{0, NoteOn(60)}, {192, NoteOff(60)}, {0, EndOfTrack()}}),
                     Track({{0, Tempo(250'000)}, {0, EndOfTrack()}})})
            << qint64(192) << qint64(500) << qint64(96) << qint64(250);
        QTest::newRow("longest track sets the length")
            << File(1, 480, {Track({{480, EndOfTrack()}}), Track({{0, NoteOn(60)}, {1920, EndOfTrack()}})})
            << qint64(1920) << qint64(2000) << qint64(480) << qint64(500);
        // Both tempos sit at tick 0; the later one, 500 ms a beat, gives 480 ticks 500 ms instead
        // of 1000.
        QTest::newRow("equal ticks: the tempo read last wins")
            << File(0, 480, {Track({{0, Tempo(1'000'000)}, {0, Tempo(500'000)}, {480, EndOfTrack()}})}) << qint64(480)
            << qint64(500) << qint64(480) << qint64(500);
        // The sysex and text events are stepped over by their lengths, the bare 62 reuses the 0x90
        // status, and program change and channel pressure take one data byte while pitch bend
        // takes two. The deltas add up to 240+240+480 = 960.
        QTest::newRow("running status, sysex and text skipped")
            << File(0, 480,
                    {Track({{0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}},
                            {0, {0xFF, 0x01, 0x02, 'h', 'i'}},
                            {0, {0x90, 60, 90}},
                            {240, {62, 90}},
                            {240, {0xC0, 5}},
                            {0, {0xD0, 3}},
                            {480, {0xE0, 0, 64}},
                            {0, EndOfTrack()}})})
            << qint64(960) << qint64(1000) << qint64(240) << qint64(250);
        // The note 5000 ticks after the end-of-track event does not lengthen the tune.
        QTest::newRow("events after end of track ignored")
            << File(0, 480, {Track({{480, EndOfTrack()}, {5000, NoteOn(60)}})}) << qint64(480) << qint64(500)
            << qint64(480) << qint64(500);
        // Running out of chunk bytes ends the track at its last event: 720 ticks, 750 ms.
        QTest::newRow("track without end-of-track ends with its chunk")
            << File(0, 480, {Track({{0, NoteOn(60)}, {720, NoteOff(60)}})}) << qint64(720) << qint64(750) << qint64(720)
            << qint64(750);
        // The header declares one track, so the unknown chunk before it is not counted as one.
        QTest::newRow("foreign chunk skipped")
            << File(1, 480, {Chunk("XFIH", {1, 2, 3}), Track({{960, EndOfTrack()}})}, 1) << qint64(960) << qint64(1000)
            << qint64(960) << qint64(1000);
        // 0x0FFFFFFF, 268435455 ticks, is the largest four-byte delta. At 500 ms per 480 ticks
        // that is exactly 279620265.625 ms, which comes out as 279620266.
        QTest::newRow("four-byte delta time") << File(0, 480, {Track({{0x0FFFFFFF, EndOfTrack()}})})
                                              << qint64(0x0FFFFFFF) << qint64(279620266) << qint64(480) << qint64(500);
        // A file with no tracks still parses, and every value is 0.
        QTest::newRow("no tracks") << File(1, 480, {}) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    }
    void playableFiles() {
        QFETCH(Bytes, file);
        QFETCH(qint64, totalTicks);
        QFETCH(qint64, lengthMs);
        QFETCH(qint64, probeTick);
        QFETCH(qint64, probeMs);
        // Parse returns an empty optional for a file it refuses, so has_value is checked before
        // any reading.
        const auto timing = MidiTiming::Parse(file);
        QVERIFY(timing.has_value());
        QCOMPARE(timing->totalTicks(), totalTicks);
        QCOMPARE(timing->lengthMs(), lengthMs);
        QCOMPARE(timing->msAtTick(probeTick), probeMs);
    }

    void rejectedFiles_data() {
        QTest::addColumn<Bytes>("file");
        const Bytes oneTrack = Track({{480, EndOfTrack()}});
        Bytes truncated = File(0, 480, {oneTrack});
        truncated.resize(truncated.size() - 2);
        // The header chunk holds format 0, one track and a division of 0x01E0 = 480, plus a
        // seventh byte its length must not allow.
        Bytes longHeader = Chunk("MThd", {0, 0, 0, 1, 1, 0xE0, 0});
        Append(longHeader, oneTrack);

        QTest::newRow("empty") << Bytes{};
        QTest::newRow("text") << kText;
        // The header says six bytes follow but only one does.
        QTest::newRow("header only, cut short") << Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0};
        QTest::newRow("header longer than six bytes") << longHeader;
        QTest::newRow("format 3") << File(3, 480, {oneTrack});
        // The high bit of the division selects SMPTE frame timing, which is refused rather than
        // read as ticks per beat.
        QTest::newRow("SMPTE frames") << File(0, 0xE728, {oneTrack});
        QTest::newRow("division 0") << File(0, 0, {oneTrack});
        QTest::newRow("track cut short") << truncated;
        // The header declares two tracks but only one chunk follows.
        QTest::newRow("fewer tracks than declared") << File(1, 480, {oneTrack}, 2);
        // A note-on with one data byte where the chunk ends.
        QTest::newRow("note cut off by its chunk") << File(0, 480, {Chunk("MTrk", {0, 0x90, 60})});
        // A data byte comes before any status byte, so there is no running status to reuse.
        QTest::newRow("data byte before any status") << File(0, 480, {Track({{0, {60, 90}}, {0, EndOfTrack()}})});
        // The first four bytes all carry the continuation bit, so the delta would need a fifth
        // byte.
        QTest::newRow("five-byte delta time")
            << File(0, 480, {Chunk("MTrk", {0x81, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00})});
        // A tempo meta event must carry three bytes.
        QTest::newRow("tempo of two bytes")
            << File(0, 480, {Track({{0, {0xFF, 0x51, 0x02, 0x07, 0xA1}}, {0, EndOfTrack()}})});
        QTest::newRow("tempo zero") << File(0, 480, {Track({{0, Tempo(0)}, {0, EndOfTrack()}})});
        // 0xF2 is a system common message, which is not allowed inside a track.
        QTest::newRow("system message in a track") << File(0, 480, {Track({{0, {0xF2, 0, 0}}, {0, EndOfTrack()}})});
        // The text meta event claims 0x10 = 16 bytes, but only one is left in the chunk.
        QTest::newRow("meta length past the chunk") << File(0, 480, {Chunk("MTrk", {0, 0xFF, 0x01, 0x10, 'a'})});
    }
    void rejectedFiles() {
        QFETCH(Bytes, file);
        QVERIFY(!MidiTiming::Parse(file).has_value());
    }

    // Over a tempo change at 1 s: 500 ms a beat, then 1000 ms a beat.
    void tickAtMs_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("tick");
        QTest::newRow("start") << qint64(0) << qint64(0);
        QTest::newRow("before the change") << qint64(500) << qint64(480);
        QTest::newRow("at the change") << qint64(1000) << qint64(960);
        QTest::newRow("after the change") << qint64(2000) << qint64(1440);
        // After the change 480 ticks take 1000 ms, so 1001 ms is 960.48 ticks and comes out as
        // 961.
        QTest::newRow("between ticks rounds up") << qint64(1001) << qint64(961);
        QTest::newRow("negative reads as 0") << qint64(-5) << qint64(0);
    }
    void tickAtMs() {
        QFETCH(qint64, ms);
        QFETCH(qint64, tick);
        // The same file as the "tempo halves half-way" row: tempo changes from 500 ms a beat to
        // 1000 ms a beat at tick 960, 1000 ms.
        const auto timing = MidiTiming::Parse(
            File(0, 480, {Track({{0, Tempo(500'000)}, {960, Tempo(1'000'000)}, {960, EndOfTrack()}})}));
        QVERIFY(timing.has_value());
        QCOMPARE(timing->tickAtMs(ms), tick);
    }

    // The file name holds a blank and non-ASCII letters; toStdString passes the path on as UTF-8,
    // and a missing file gives an empty optional.
    void readsFilesFromDisk() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("曲 one.mid");
        QVERIFY(WriteFile(path, TwoSecondTune()));
        const auto timing = MidiTiming::ReadFile(std::filesystem::path(path.toStdString()));
        QVERIFY(timing.has_value());
        QCOMPARE(timing->lengthMs(), qint64(2000));
        QVERIFY(!MidiTiming::ReadFile(std::filesystem::path(folder.filePath("missing.mid").toStdString())));
    }
};

// No QApplication is needed, since only bytes and files are used.
QTEST_APPLESS_MAIN(TestMidiTiming)
#include "test_midi_timing.moc"
