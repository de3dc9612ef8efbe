/*
 * Plays a MIDI file held in memory through a FluidSynth player and writes the sound into
 * TuneSamples as interleaved integer frames scaled to ±32767, a piece at a time. It runs until the
 * samples report complete or a stop is requested. If the synthesiser, the player or loading the
 * tune fails, the samples are abandoned at once.
 */
#include "shell/music/render_tune.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/music/synthesizer.hpp"

namespace kesora {

namespace {

TuneSamples::Sample ToSample(float level) {
    // Clamping first keeps out-of-range levels from wrapping: 1.3 gives 32767, and 0.5 gives
    // 16383.5, which lrint rounds to even, 16384.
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
    std::array<float, kPieceFrames> left{}, right{};
    while (!samples.complete() && !stop.stop_requested()) {
        const std::span<TuneSamples::Sample> out = samples.framesToWrite(kPieceFrames);
        const int frames = static_cast<int>(out.size() / kTuneChannels);
        // FluidSynth writes each channel into its own array at stride 1; the loop below
        // interleaves them.
        fluid_synth_write_float(synthesizer.synth(), frames, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
            out[2 * i] = ToSample(left[i]);
            out[2 * i + 1] = ToSample(right[i]);
        }
        samples.publish(frames);
    }
    delete_fluid_player(player);
    // Only a stop can leave the samples incomplete at this point.
    if (!samples.complete()) samples.abandon();
}

}  // namespace kesora
