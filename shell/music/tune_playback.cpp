#include "shell/music/tune_playback.hpp"

#include <alsa/asoundlib.h>

namespace kesora {

namespace {

void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<TunePlayback> TunePlayback::Open(Synthesizer& synthesizer, std::string_view midiFile,
                                                 AudioOutput output) {
    if (synthesizer.synth() == nullptr) return nullptr;
    fluid_player_t* player = new_fluid_player(synthesizer.synth());
    if (player == nullptr) return nullptr;
    std::unique_ptr<TunePlayback> playback(new TunePlayback(synthesizer, player));
    if (fluid_player_add_mem(player, midiFile.data(), midiFile.size()) != FLUID_OK) return nullptr;
    if (output == AudioOutput::Device) playback->startAudioOutput();
    return playback;
}

TunePlayback::TunePlayback(Synthesizer& synthesizer, fluid_player_t* player)
    : synthesizer_(synthesizer), player_(player) {}

TunePlayback::~TunePlayback() {
    // The output's thread calls into the player, so it goes first.
    pulse_.reset();
    if (alsa_ != nullptr) delete_fluid_audio_driver(alsa_);
    delete_fluid_player(player_);
    synthesizer_.silence();
}

void TunePlayback::startAudioOutput() {
    pulse_ = PulseOutput::Connect(synthesizer_.synth(), Synthesizer::kSampleRate);
    if (pulse_) return;
    // Without a sound card ALSA's library writes its failed lookups to the
    // terminal; for the program that only means silence.
    snd_lib_error_set_handler(DiscardAlsaMessage);
    fluid_settings_setstr(synthesizer_.settings(), "audio.driver", "alsa");
    alsa_ = new_fluid_audio_driver(synthesizer_.settings(), synthesizer_.synth());
}

void TunePlayback::play() { fluid_player_play(player_); }

void TunePlayback::stop() { fluid_player_stop(player_); }

bool TunePlayback::seek(int tick) { return fluid_player_seek(player_, tick) == FLUID_OK; }

int TunePlayback::currentTick() const { return fluid_player_get_current_tick(player_); }

}  // namespace kesora
