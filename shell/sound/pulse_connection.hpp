#pragma once
// A connection to the PulseAudio server (or PipeWire's PulseAudio service)
// with the client library's thread running, for the tune and the click. It
// never starts a server: without one answering, there is no connection.

#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace kesora {

class PulseConnection {
public:
    // Nothing when no server accepts within a couple of seconds. `mediaRole`
    // tells the server what the sound is ("music", "event").
    static std::unique_ptr<PulseConnection> Connect(const char* mediaRole);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    pa_threaded_mainloop* loop() const { return loop_; }
    pa_context* context() const { return context_; }
    void lock();
    void unlock();

    // Has the stream's state changes wake waitUntilReady.
    void signalOnStateChange(pa_stream* stream);
    // With the lock held, after pa_stream_connect_playback: waits until the
    // stream is ready (true) or failed, for as long as a connection may take.
    bool waitUntilReady(pa_stream* stream);

    // Ends the library's thread: after it no callback runs, so streams can be
    // taken apart without the lock.
    void stop();

private:
    PulseConnection() = default;
    bool connect(const char* mediaRole);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool stopped_ = false;
};

}  // namespace kesora
