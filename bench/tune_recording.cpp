// Compares what a sound server's monitor recorded of the running program
// with the tune as the synthesiser renders it: 16-bit stereo at the
// synthesiser's rate, raw, as parecord --raw writes it. Finds where the tune
// starts in the recording, then checks every frame after it against the
// rendering repeated without a break, and prints the difference overall and
// around each loop point, with the best local alignment there (a gap or an
// overlap at the loop point shows as a lag other than 0).
//   bench_tune_recording TUNE.mid RECORDING.raw [RENDERING.raw]

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/music/audio_output.hpp"
#include "shell/music/midi_timing.hpp"
#include "shell/music/render_tune.hpp"
#include "shell/music/synthesizer.hpp"
#include "shell/music/tune_samples.hpp"

using namespace kesora;

namespace {

std::vector<std::int16_t> ReadRaw(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

// Sum of squared differences, per sample, of `count` frames of the recording
// from `at` against the rendering from `frame`, wrapping at its end.
double MeanSquare(const std::vector<std::int16_t>& recording, std::int64_t at, const TuneSamples& tune,
                  std::int64_t frame, std::int64_t count) {
    double sum = 0;
    const std::int64_t n = tune.frameCount();
    for (std::int64_t i = 0; i < count; ++i) {
        const auto expected = tune.frames(((frame + i) % n + n) % n, 1);
        for (int c = 0; c < 2; ++c) {
            const double d = recording[static_cast<std::size_t>((at + i) * 2 + c)] - expected[c];
            sum += d * d;
        }
    }
    return sum / (2.0 * static_cast<double>(count));
}

double MeanSquareOf(const std::vector<std::int16_t>& recording, std::int64_t at, std::int64_t count) {
    double sum = 0;
    for (std::int64_t i = at * 2; i < (at + count) * 2; ++i) sum += double(recording[i]) * recording[i];
    return sum / (2.0 * static_cast<double>(count));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_tune_recording TUNE.mid RECORDING.raw [RENDERING.raw]\n");
        return 2;
    }
    const auto midi = MidiTiming::ReadBytes(argv[1]);
    const auto timing = midi ? MidiTiming::ReadFile(argv[1]) : std::nullopt;
    if (!timing) return 2;
    TuneSamples tune(timing->lengthFrames(Synthesizer::kSampleRate), Synthesizer::kSampleRate);
    RenderTune(*midi, DefaultSoundFonts(), tune);
    const std::int64_t n = tune.frameCount();
    std::printf("tune: %lld ms, %lld frames, %lld bytes of samples\n", static_cast<long long>(timing->lengthMs()),
                static_cast<long long>(n), static_cast<long long>(tune.byteCount()));
    if (argc > 3) {
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(tune.frames(0, n).data()), tune.byteCount());
    }

    const std::vector<std::int16_t> recording = ReadRaw(argv[2]);
    const std::int64_t frames = static_cast<std::int64_t>(recording.size() / 2);
    // Where the recording's first sound lies in the tune: coarsely by the
    // loudness of 10 ms blocks, then to the frame.
    const std::int64_t block = Synthesizer::kSampleRate / 100;
    auto loudness = [&](auto sample, std::int64_t count) {
        std::vector<double> blocks(static_cast<std::size_t>(count / block));
        for (std::size_t b = 0; b < blocks.size(); ++b)
            for (std::int64_t i = 0; i < block * 2; ++i)
                blocks[b] += std::abs(double(sample(std::int64_t(b) * block * 2 + i)));
        return blocks;
    };
    std::int64_t heardSound = 0;
    while (heardSound < frames && std::abs(recording[heardSound * 2]) < 64) ++heardSound;
    const std::int64_t window = Synthesizer::kSampleRate;  // one second
    if (heardSound + 4 * window > frames) {
        std::printf("recording too short or silent: %lld frames\n", static_cast<long long>(frames));
        return 1;
    }
    const auto tuneBlocks = loudness([&](std::int64_t i) { return tune.frames(0, n)[static_cast<std::size_t>(i)]; }, n);
    const auto heardBlocks =
        loudness([&](std::int64_t i) { return recording[static_cast<std::size_t>(heardSound * 2 + i)]; }, 3 * window);
    std::size_t coarse = 0;
    double coarseBest = 1e300;
    for (std::size_t at = 0; at < tuneBlocks.size(); ++at) {
        double d = 0;
        for (std::size_t b = 0; b < heardBlocks.size(); ++b) {
            const double e = heardBlocks[b] - tuneBlocks[(at + b) % tuneBlocks.size()];
            d += e * e;
        }
        if (d < coarseBest) coarseBest = d, coarse = at;
    }
    std::int64_t tuneFrame = 0;  // the tune's frame heard at heardSound
    double best = 1e300;
    for (std::int64_t lag = -2 * block; lag <= 2 * block; ++lag) {
        const std::int64_t frame = static_cast<std::int64_t>(coarse) * block + lag;
        const double d = MeanSquare(recording, heardSound, tune, frame, window);
        if (d < best) best = d, tuneFrame = frame;
    }
    tuneFrame = (tuneFrame % n + n) % n;
    // The recording's frame where a pass of the tune begins (may lie before the recording).
    const std::int64_t start = heardSound - tuneFrame;
    const std::int64_t after = frames - heardSound;
    std::printf("recording: %.1f s, sound from %.3f s on, at %.3f s into the tune; %.2f passes heard\n",
                double(frames) / Synthesizer::kSampleRate, double(heardSound) / Synthesizer::kSampleRate,
                double(tuneFrame) / Synthesizer::kSampleRate, double(after) / double(n));
    const double signal = MeanSquareOf(recording, heardSound, after);
    const double difference = MeanSquare(recording, heardSound, tune, tuneFrame, after);
    std::printf("whole recording against the rendering looped: RMS difference %.3f, signal RMS %.1f (%.1f dB below)\n",
                std::sqrt(difference), std::sqrt(signal),
                difference > 0 ? 10 * std::log10(signal / difference) : INFINITY);
    for (std::int64_t loop = start + n; loop + window <= frames; loop += n) {
        if (loop - window / 2 < heardSound) continue;
        const double around = MeanSquare(recording, loop - window / 2, tune, n - window / 2, window);
        std::int64_t bestLag = 0;
        double bestLagDifference = 1e300;
        for (std::int64_t lag = -441; lag <= 441; ++lag) {
            const double d = MeanSquare(recording, loop + lag, tune, 0, window / 2);
            if (d < bestLagDifference) bestLagDifference = d, bestLag = lag;
        }
        std::printf(
            "loop point at %.3f s: RMS difference within ±0.5 s %.3f; best alignment of the next pass %+lld frames\n",
            double(loop) / Synthesizer::kSampleRate, std::sqrt(around), static_cast<long long>(bestLag));
    }
    return 0;
}
