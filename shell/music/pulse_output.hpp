#pragma once
// The rendered tune played into PulseAudio (or PipeWire's PulseAudio
// service). The client library's one thread answers the server and copies
// the samples it asks for, in large pieces: the server holds a second of
// sound and asks for half a second at a time, so the program wakes about
// twice a second. A stop pauses the stream at once; a jump drops what the
// server holds.

#include <memory>

#include "shell/music/sample_output.hpp"
#include "shell/music/tune_cursor.hpp"
#include "shell/sound/pulse_connection.hpp"

struct pa_stream;

namespace kesora {

class PulseOutput final : public SampleOutput {
public:
    // Sound the server holds ahead of the speakers.
    static constexpr int kBufferedMilliseconds = 1000;
    // How much the server asks for at a time.
    static constexpr int kRequestMilliseconds = 500;

    // Nothing when no server answers or it refuses the stream; never starts a
    // server of its own. The stream starts paused.
    static std::unique_ptr<PulseOutput> Connect(TuneCursor& cursor, int sampleRate);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void lock() override;
    void unlock() override;
    void pause() override;
    void resume() override;
    void discard() override;

    // Hands on what the server still wants; for samples that have just been
    // rendered. Takes the output's lock itself.
    void takeMore() override;
    // Frames handed to the server so far; tells a caller the sound is flowing.
    long long framesWritten();

private:
    explicit PulseOutput(TuneCursor& cursor);
    bool start(int sampleRate);
    void write(std::size_t bytes);
    static void writeRequested(pa_stream* stream, size_t bytes, void* self);

    TuneCursor& cursor_;
    std::unique_ptr<PulseConnection> connection_;
    pa_stream* stream_ = nullptr;
    bool paused_ = true;           // guarded by the loop's lock
    long long framesWritten_ = 0;  // guarded by the loop's lock
};

}  // namespace kesora
