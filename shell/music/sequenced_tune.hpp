#pragma once
// One open tune as the command strings see it: playing or stopped, with a
// position and a length in milliseconds, sounding from its rendered samples.
//
// The position counts the frames handed to the output, so it runs ahead of
// the speakers by what the output holds, as a synthesiser's position runs
// ahead by what it has rendered. The length is the MIDI file's own, and one
// pass of the samples is exactly that long at the output rate.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "shell/music/midi_timing.hpp"
#include "shell/music/sample_output.hpp"
#include "shell/music/tune_cursor.hpp"
#include "shell/music/tune_samples.hpp"

namespace kesora {

class SequencedTune {
public:
    // Makes the output that reads the cursor; nothing leaves the tune silent,
    // standing at its start.
    using OutputMaker = std::function<std::unique_ptr<SampleOutput>(TuneCursor&)>;

    SequencedTune(MidiTiming timing, std::shared_ptr<TuneSamples> samples, const OutputMaker& makeOutput);
    ~SequencedTune();
    SequencedTune(const SequencedTune&) = delete;
    SequencedTune& operator=(const SequencedTune&) = delete;

    // Plays on from the current position; a tune at its end stays stopped.
    void play();
    // Plays from this time, which must lie within the tune.
    void playFrom(std::int64_t ms);
    // Stops at once; the position holds until the next play.
    void stop();

    bool playing();
    std::int64_t positionMs();
    std::int64_t lengthMs() const { return timing_.lengthMs(); }
    bool hasOutput() const { return output_ != nullptr; }

    // Without an output of its own: takes this much sound as an audio driver
    // would, block by block, once the whole tune is rendered, and returns the
    // loudest sample's level (1.0 is full scale).
    float advance(std::chrono::milliseconds duration);

private:
    MidiTiming timing_;
    std::shared_ptr<TuneSamples> samples_;
    TuneCursor cursor_;
    std::unique_ptr<SampleOutput> output_;
};

}  // namespace kesora
