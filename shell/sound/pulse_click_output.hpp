#pragma once
// Clicks through PulseAudio: a playback stream for each sound, in the
// sound's own format, given the whole sound at once and then left to drain.
// Playing only asks for the stream; the library's thread hands the sound
// over once the server has made it, so the caller never waits on the server.

#include <pulse/pulseaudio.h>

#include "shell/sound/click_output.hpp"
#include "shell/sound/pulse_connection.hpp"

namespace kesora {

class PulseClickOutput final : public ClickOutput {
public:
    // Nothing when no server answers.
    static std::unique_ptr<PulseClickOutput> Connect();
    ~PulseClickOutput() override;
    PulseClickOutput(const PulseClickOutput&) = delete;
    PulseClickOutput& operator=(const PulseClickOutput&) = delete;

    bool play(std::shared_ptr<const WavSound> sound) override;
    std::size_t queuedBytes() override;

private:
    explicit PulseClickOutput(std::unique_ptr<PulseConnection> connection) : connection_(std::move(connection)) {}
    // With the loop locked, or its thread stopped.
    void dropStream();
    static void stateChanged(pa_stream* stream, void* self);
    static void drained(pa_stream* stream, int success, void* self);

    std::unique_ptr<PulseConnection> connection_;
    // All guarded by the loop's lock.
    pa_stream* stream_ = nullptr;
    pa_operation* drain_ = nullptr;
    std::shared_ptr<const WavSound> sound_;
    bool handedOver_ = false;
    bool finished_ = false;
};

}  // namespace kesora
