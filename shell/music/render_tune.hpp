#pragma once
// One pass of a MIDI file rendered by FluidSynth into TuneSamples, with the
// first soundfont it accepts, at the synthesiser's rate and gain, announced
// in pieces of kPieceFrames. The renderer program runs this; the program
// itself never links FluidSynth.

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "shell/music/tune_samples.hpp"

namespace kesora {

// Frames rendered between two announcements to the output.
inline constexpr int kPieceFrames = 4096;

// Returns when the pass is rendered or `stop` is requested; what is not
// rendered then is silence.
void RenderTune(const std::string& midiFile, const std::vector<std::filesystem::path>& soundFonts, TuneSamples& samples,
                const std::stop_token& stop = {});

}  // namespace kesora
