#include "shell/music/synthesizer.hpp"

#include <algorithm>
#include <mutex>

namespace kesora {

namespace {

void DiscardLogMessage(int, const char*, void*) {}

// FluidSynth prints to the terminal by default; nothing of it is for the user.
void SilenceFluidSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, DiscardLogMessage, nullptr);
    });
}

std::filesystem::path FluidSynthDefaultSoundFont(fluid_settings_t* settings) {
    char* path = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &path) != FLUID_OK || path == nullptr) return {};
    std::filesystem::path result(path);
    fluid_free(path);
    return result;
}

}  // namespace

Synthesizer::Synthesizer(const std::vector<std::filesystem::path>& soundFonts) {
    SilenceFluidSynthLog();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) return;
    for (const auto& listed : soundFonts) {
        const std::filesystem::path candidate = listed.empty() ? FluidSynthDefaultSoundFont(settings_) : listed;
        if (candidate.empty()) continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error) || !fluid_is_soundfont(candidate.c_str())) continue;
        if (fluid_synth_sfload(synth_, candidate.c_str(), 1) != FLUID_FAILED) {
            soundFont_ = candidate;
            break;
        }
    }
}

Synthesizer::~Synthesizer() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

}  // namespace kesora
