#pragma once
// Renders a MIDI file once into TuneSamples through the tune renderer
// program (kesora-tune-renderer), from a thread of its own at a low
// priority: the program is started with the file and the soundfont
// candidates, and the pieces it writes are announced to the output as they
// arrive. FluidSynth runs only in that process, so its libraries and the
// soundfont leave with it; only the samples stay here.
//
// Whatever goes wrong (no program, a program that fails, dies or writes
// something else) leaves the rest of the tune silent, as a missing soundfont
// does. Destroying the renderer kills the program if it is still at work.
// The samples may already hold the start of the pass (a rendering that was
// left unfinished): the program renders from the start again, and only the
// rest is taken.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/music/tune_samples.hpp"

namespace kesora {

class TuneRenderer {
public:
    // Starts at once. `midiFile` holds the bytes of the file.
    TuneRenderer(std::filesystem::path program, std::string midiFile, std::vector<std::filesystem::path> soundFonts,
                 std::shared_ptr<TuneSamples> samples);
    // Stops rendering, ends the program and waits for the thread; the rest
    // of the pass is then silence, unless leaveUnfinished() came first.
    ~TuneRenderer();
    // What the destructor leaves unrendered stays so, for another renderer
    // to take up.
    void leaveUnfinished() { leaveUnfinished_ = true; }
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

private:
    int stopSignal_;  // an eventfd the thread waits on beside the program's output
    std::atomic<bool> leaveUnfinished_{false};
    std::jthread thread_;
};

}  // namespace kesora
