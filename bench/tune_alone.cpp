// The program's tune played by FluidSynth alone, with the same synthesiser
// settings and the same sound output as the program's music device, looping
// until killed: the yardstick the music CPU benchmark measures the whole
// program against.

#include <fluidsynth.h>
#include <unistd.h>

#include <cstdio>

#include "shell/music/audio_output.hpp"
#include "shell/music/pulse_output.hpp"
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
    auto output = kesora::PulseOutput::Connect(synthesizer.synth(), kesora::Synthesizer::kSampleRate);
    if (!output) {
        std::fprintf(stderr, "no PulseAudio server\n");
        return 1;
    }
    fluid_player_play(player);
    // Not fluid_player_join: it wakes every 10 ms to look at the player.
    for (;;) pause();
}
