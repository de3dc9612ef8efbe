#pragma once
// One MIDI file in FluidSynth's player, sounding through PulseAudio or ALSA
// or, for tests, moved on by rendering.

#include <filesystem>
#include <memory>

#include "shell/music/audio_output.hpp"
#include "shell/music/pulse_output.hpp"
#include <string_view>

#include "shell/music/synthesizer.hpp"

namespace kesora {

class TunePlayback {
public:
    // Nothing when the player cannot be made or refuses the tune. The player
    // keeps its own copy of `midiFile`, the bytes of a MIDI file.
    static std::unique_ptr<TunePlayback> Open(Synthesizer& synthesizer, std::string_view midiFile,
                                              AudioOutput output);
    ~TunePlayback();
    TunePlayback(const TunePlayback&) = delete;
    TunePlayback& operator=(const TunePlayback&) = delete;

    void play();
    // Pauses; a later play goes on from here.
    void stop();
    // Takes effect with the next audio block. False while an earlier seek is
    // still waiting for its block.
    bool seek(int tick);
    int currentTick() const;

private:
    TunePlayback(Synthesizer& synthesizer, fluid_player_t* player);
    void startAudioOutput();

    Synthesizer& synthesizer_;
    fluid_player_t* player_;
    std::unique_ptr<PulseOutput> pulse_;
    fluid_audio_driver_t* alsa_ = nullptr;
};

}  // namespace kesora
