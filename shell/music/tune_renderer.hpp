#pragma once
// Renders a MIDI file once, on a thread of its own at a low priority, into
// TuneSamples: FluidSynth with the first soundfont it accepts, at the
// synthesiser's rate and gain, from the start of the file for exactly one
// pass. The synthesiser and its soundfont are freed when the pass is done;
// only the samples stay.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/music/tune_samples.hpp"

namespace kesora {

class TuneRenderer {
public:
    // Frames rendered between two announcements to the output.
    static constexpr int kPieceFrames = 4096;

    // Starts at once. `midiFile` holds the bytes of the file.
    TuneRenderer(std::string midiFile, std::vector<std::filesystem::path> soundFonts,
                 std::shared_ptr<TuneSamples> samples);
    // Stops rendering and waits for the thread.
    ~TuneRenderer();
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

private:
    std::jthread thread_;
};

// The same work on the caller's thread; returns when the pass is rendered or
// `stop` is requested.
void RenderTune(const std::string& midiFile, const std::vector<std::filesystem::path>& soundFonts, TuneSamples& samples,
                const std::stop_token& stop = {});

}  // namespace kesora
