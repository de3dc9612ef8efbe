// Once the shipped tune is rendered, the synthesiser and its soundfont are
// gone: they lived in the renderer program, so FluidSynth's libraries were
// never loaded here, the process keeps little more than the samples, and the
// tune still plays, stops and restarts from them alone.
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/music/audio_output.hpp"
#include "shell/music/midi_timing.hpp"
#include "shell/music/sequenced_tune.hpp"
#include "shell/music/tune_renderer.hpp"
#include "shell/music/tune_samples.hpp"
#include "tests/music/sequencer_options.hpp"

using namespace kesora;
using namespace std::chrono_literals;

namespace {

constexpr auto kShippedTune = KESORA_SOURCE_DIR "/resources/M_S1.mid";
// Room for what the threads keep for good (thread stacks, allocator
// bookkeeping), far below the soundfont and the synthesiser, which take about
// 10 MB in the renderer while the tune is rendered.
constexpr qint64 kKeptBesideSamplesBytes = 3 * 1024 * 1024;
constexpr auto kPiece = 500ms;

// Anonymous resident memory of this process (heaps, stacks, written pages
// of libraries), in bytes.
qint64 ResidentAnonymousBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stoll(line.substr(8)) * 1024;
    return -1;
}

// The loudest sample of each whole piece of one pass, from where the tune stands.
std::vector<float> PeaksOfWholePieces(SequencedTune& tune) {
    std::vector<float> peaks;
    for (std::int64_t piece = 0; piece < tune.lengthMs() / kPiece.count(); ++piece)
        peaks.push_back(tune.advance(kPiece));
    return peaks;
}

}  // namespace

class TestFreedSynthesizer : public QObject {
    Q_OBJECT
    std::string midiFile_;

    // The samples of the shipped tune, rendered and with the renderer gone.
    std::shared_ptr<TuneSamples> renderedSamples(const MidiTiming& timing) const {
        auto samples = std::make_shared<TuneSamples>(timing.lengthFrames(kTuneSampleRate), kTuneSampleRate);
        TuneRenderer renderer(testing::kTuneRenderer, midiFile_, DefaultSoundFonts(), samples);
        samples->waitUntilComplete();
        return samples;  // the renderer's thread is joined here, its program gone
    }

private slots:
    void initTestCase() {
        const auto bytes = MidiTiming::ReadBytes(kShippedTune);
        QVERIFY(bytes);
        midiFile_ = *bytes;
        if (!QFile::exists("/usr/share/sounds/sf2/default-GM.sf2")) QSKIP("timgm6mb-soundfont is not installed");
    }

    void onlyTheSamplesStay() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator holds freed memory in quarantine");
#endif
        const auto timing =
            MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile_.data()), midiFile_.size()));
        QVERIFY(timing);
        const qint64 before = ResidentAnonymousBytes();
        QVERIFY(before > 0);
        const auto samples = renderedSamples(*timing);
        QVERIFY(!samples->soundFont().empty());
        const qint64 grown = ResidentAnonymousBytes() - before;
        QVERIFY2(grown <= samples->byteCount() + kKeptBesideSamplesBytes,
                 qPrintable(QString("grew by %1 bytes for %2 bytes of samples").arg(grown).arg(samples->byteCount())));
    }

    // The renderer program rendered with FluidSynth; this process never
    // mapped it or the libraries it brings.
    void fluidSynthStaysOutOfTheProcess() {
        const auto timing =
            MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile_.data()), midiFile_.size()));
        QVERIFY(timing);
        const auto samples = renderedSamples(*timing);
        QVERIFY(!samples->soundFont().empty());
        QVERIFY(*std::max_element(samples->frames(0, samples->frameCount()).begin(),
                                  samples->frames(0, samples->frameCount()).end()) > 1000);
        std::ifstream maps("/proc/self/maps");
        QVERIFY(maps);
        for (std::string line; std::getline(maps, line);)
            for (const char* library : {"libfluidsynth", "libinstpatch", "libgobject"})
                QVERIFY2(line.find(library) == std::string::npos, line.c_str());
    }

    void restartPlaysTheSameSamples() {
        auto timing =
            MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile_.data()), midiFile_.size()));
        QVERIFY(timing);
        auto samples = renderedSamples(*timing);
        SequencedTune tune(std::move(*timing), std::move(samples), {});

        tune.play();
        const std::vector<float> first = PeaksOfWholePieces(tune);
        QVERIFY(tune.playing());
        QVERIFY(*std::max_element(first.begin(), first.end()) > 0.1f);

        tune.stop();
        tune.playFrom(0);
        QCOMPARE(tune.positionMs(), std::int64_t{0});
        const std::vector<float> second = PeaksOfWholePieces(tune);
        QCOMPARE(second, first);

        // On to the end, then the loop's restart.
        tune.advance(kPiece);
        QVERIFY(!tune.playing());
        QCOMPARE(tune.positionMs(), tune.lengthMs());
        tune.playFrom(0);
        QVERIFY(tune.playing());
        QVERIFY(tune.advance(kPiece) > 0.0f);

        tune.stop();
        tune.playFrom(20'000);
        tune.advance(kPiece);
        QCOMPARE(tune.positionMs(), std::int64_t{20'000} + kPiece.count());
    }
};

QTEST_APPLESS_MAIN(TestFreedSynthesizer)
#include "test_freed_synthesizer.moc"
