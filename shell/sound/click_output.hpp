#pragma once
// Where a click sounds: the sound server, else the sound card. Each output
// plays one sound at a time, at the sound's own rate and channel count.

#include <cstddef>
#include <memory>

#include "files/wav_sound.hpp"

namespace kesora {

class ClickOutput {
public:
    virtual ~ClickOutput() = default;

    // Starts the sound in place of whatever still plays and returns at once;
    // false when the output cannot play it.
    virtual bool play(std::shared_ptr<const WavSound> sound) = 0;
    // Bytes of the sound not yet heard; 0 once it has played out.
    virtual std::size_t queuedBytes() = 0;
};

// PulseAudio when a server answers (none is ever started), else ALSA's
// default device; nothing when neither opens.
std::unique_ptr<ClickOutput> OpenClickOutput();

}  // namespace kesora
