#pragma once
// The music device as the tests run it: with the tune renderer program the
// build made (its path comes from CMake).

#include <filesystem>
#include <utility>
#include <vector>

#include "shell/music/sequencer_channel.hpp"

namespace kesora::testing {

inline const std::filesystem::path kTuneRenderer = KESORA_TUNE_RENDERER;

// No audio driver: time moves on only as the test advances it.
inline SequencerChannel::Options RenderedOutput(std::vector<std::filesystem::path> soundFonts = DefaultSoundFonts()) {
    return {AudioOutput::Rendered, std::move(soundFonts), kTuneRenderer};
}

// The first audio driver that opens, as in the program.
inline SequencerChannel::Options DeviceOutput() { return {AudioOutput::Device, DefaultSoundFonts(), kTuneRenderer}; }

}  // namespace kesora::testing
