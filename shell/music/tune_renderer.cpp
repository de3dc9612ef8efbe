#include "shell/music/tune_renderer.hpp"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/music/synthesizer.hpp"

namespace kesora {

namespace {

// Below the user interface, which must not wait for the tune.
constexpr int kRenderNiceness = 10;

// Each large mapped block freed, the program's or FluidSynth's while it
// loads the soundfont, raises glibc's trim threshold to twice its size, so
// the freed synthesiser would stay at the top of this thread's heap, where
// malloc_trim does not reach (about 5 MB resident for good). A fixed
// threshold, the allocator's default, lets the frees at the top hand their
// pages back. It holds for the whole program from here on: allocations
// larger than 128 KiB are then mapped on their own, as before any was freed.
void KeepFreedPagesFromPiling() {
    constexpr int kTrimThresholdBytes = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
}

TuneSamples::Sample ToSample(float level) {
    return static_cast<TuneSamples::Sample>(std::lrint(std::clamp(level, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

void RenderTune(const std::string& midiFile, const std::vector<std::filesystem::path>& soundFonts, TuneSamples& samples,
                const std::stop_token& stop) {
    Synthesizer synthesizer(soundFonts);
    samples.setSoundFont(synthesizer.soundFont());
    fluid_player_t* player = synthesizer.synth() ? new_fluid_player(synthesizer.synth()) : nullptr;
    if (player == nullptr || fluid_player_add_mem(player, midiFile.data(), midiFile.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        if (player != nullptr) delete_fluid_player(player);
        samples.abandon();
        return;
    }
    std::array<float, TuneRenderer::kPieceFrames> left{}, right{};
    while (!samples.complete() && !stop.stop_requested()) {
        const std::span<TuneSamples::Sample> out = samples.framesToWrite(TuneRenderer::kPieceFrames);
        const int frames = static_cast<int>(out.size() / kTuneChannels);
        fluid_synth_write_float(synthesizer.synth(), frames, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
            out[2 * i] = ToSample(left[i]);
            out[2 * i + 1] = ToSample(right[i]);
        }
        samples.publish(frames);
    }
    delete_fluid_player(player);
    if (!samples.complete()) samples.abandon();
}

TuneRenderer::TuneRenderer(std::string midiFile, std::vector<std::filesystem::path> soundFonts,
                           std::shared_ptr<TuneSamples> samples)
    : thread_([midiFile = std::move(midiFile), soundFonts = std::move(soundFonts),
               samples = std::move(samples)](const std::stop_token& stop) {
          setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRenderNiceness);
          KeepFreedPagesFromPiling();
          RenderTune(midiFile, soundFonts, *samples, stop);
          // The synthesiser and its soundfont are freed, but the allocator
          // would keep their pages (about 10 MB) for this thread, which
          // allocates nothing more: give them back, so only the samples stay.
          malloc_trim(0);
      }) {}

TuneRenderer::~TuneRenderer() = default;  // the thread is asked to stop and joined

}  // namespace kesora
