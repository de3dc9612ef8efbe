// The program's tune synthesised live by FluidSynth alone, as the music
// device played it before it rendered the tune once: the same synthesiser
// settings, into PulseAudio a tenth of a second at a time, looping until
// killed. The yardstick the music CPU benchmark measures the program against.

#include <fluidsynth.h>
#include <pulse/simple.h>

#include <array>
#include <cstdio>

#include "shell/music/audio_output.hpp"
#include "shell/music/synthesizer.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_tune_alone TUNE.mid\n");
        return 1;
    }
    kesora::Synthesizer synthesizer(kesora::DefaultSoundFonts());
    fluid_player_t* player = new_fluid_player(synthesizer.synth());
    fluid_player_add(player, argv[1]);
    fluid_player_set_loop(player, -1);
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kesora::Synthesizer::kSampleRate, 2};
    constexpr int kPieceFrames = kesora::Synthesizer::kSampleRate / 10;
    const pa_buffer_attr buffer{static_cast<uint32_t>(-1), 2 * kPieceFrames * 8, static_cast<uint32_t>(-1),
                                kPieceFrames * 8, static_cast<uint32_t>(-1)};
    int error = 0;
    pa_simple* output = pa_simple_new(nullptr, "bench_tune_alone", PA_STREAM_PLAYBACK, nullptr, "tune", &format,
                                      nullptr, &buffer, &error);
    if (output == nullptr) {
        std::fprintf(stderr, "no PulseAudio server\n");
        return 1;
    }
    fluid_player_play(player);
    std::array<float, 2 * kPieceFrames> piece{};
    for (;;) {
        fluid_synth_write_float(synthesizer.synth(), kPieceFrames, piece.data(), 0, 2, piece.data(), 1, 2);
        if (pa_simple_write(output, piece.data(), sizeof piece, &error) < 0) return 1;
    }
}
