#pragma once
// FluidSynth's synthesiser loaded with a General MIDI soundfont, for
// rendering a tune once.

#include <filesystem>
#include <vector>

#include <fluidsynth.h>

#include "shell/music/tune_samples.hpp"

namespace kesora {

class Synthesizer {
public:
    static constexpr int kSampleRate = kTuneSampleRate;
    // FluidSynth's own gain of 0.2 is very quiet; this leaves the tune's peaks
    // near -8 dBFS, well clear of clipping.
    static constexpr double kGain = 1.0;

    // Loads the first candidate that is a soundfont FluidSynth accepts; an
    // empty candidate is the one FluidSynth was built to look for. With none,
    // the synthesiser still runs and plays silence.
    explicit Synthesizer(const std::vector<std::filesystem::path>& soundFonts);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    fluid_synth_t* synth() const { return synth_; }
    // Empty when no soundfont could be loaded.
    const std::filesystem::path& soundFont() const { return soundFont_; }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::filesystem::path soundFont_;
};

}  // namespace kesora
