#pragma once
// The synthesiser's sound played into PulseAudio (or PipeWire's PulseAudio
// service). The client library's one thread both answers the server and
// renders the sound the server asks for, in pieces of a tenth of a second:
// FluidSynth's own PulseAudio driver woke two threads hundreds of times a
// second, which cost more than the synthesis itself.

#include <memory>

#include <fluidsynth.h>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace kesora {

class PulseOutput {
public:
    // Sound the server holds ahead of the speakers; a stop is heard this much
    // later at most.
    static constexpr int kBufferedMilliseconds = 200;
    // How much is rendered each time the server asks for more.
    static constexpr int kRequestMilliseconds = 100;

    // Nothing when no server answers or it refuses the stream; never starts a
    // server of its own.
    static std::unique_ptr<PulseOutput> Connect(fluid_synth_t* synth, int sampleRate);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Frames rendered so far; tells a caller the sound is flowing.
    long long framesRendered() const;

private:
    explicit PulseOutput(fluid_synth_t* synth);
    bool start(int sampleRate);
    static void renderRequested(pa_stream* stream, size_t bytes, void* self);

    fluid_synth_t* synth_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    long long framesRendered_ = 0;  // guarded by the loop's lock
};

}  // namespace kesora
