/*
 * Opens a client connection to a PulseAudio server on a threaded main loop, with waits that give
 * up after a fixed deadline. Connect builds the loop and context, connects without spawning a
 * server and starts the library's thread. Then, under the loop lock, it sleeps until the context
 * is ready, has failed or has run out of time. The state callbacks only wake the waiter, so each
 * wait reads the state itself; streams reuse the same wait through signalOnStateChange and
 * waitUntilReady.
 */
#include "shell/sound/pulse_connection.hpp"

#include <pulse/pulseaudio.h>

#include <optional>

namespace kesora {

namespace {

// A server that neither accepts nor refuses within this time counts as absent.
constexpr pa_usec_t kConnectTimeout = 2 * PA_USEC_PER_SEC;

// Both overloads only wake whoever sleeps in pa_threaded_mainloop_wait, and the waiter reads the
// state itself; passing 0 means the library's thread does not wait for an accept.
void SignalLoop(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }
void SignalLoop(pa_stream*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

struct Deadline {
    pa_threaded_mainloop* loop = nullptr;
    bool passed = false;
};

// Runs on the library's thread when the timer fires; it marks the deadline and wakes the waiter,
// which sees passed once it regains the lock.
void DeadlinePassed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* deadline) {
    auto* state = static_cast<Deadline*>(deadline);
    state->passed = true;
    pa_threaded_mainloop_signal(state->loop, 0);
}

// With the loop locked: waits until `settled` says true (ready) or false
// (failed), or the connect timeout passes.
template <typename Settled>
bool WaitWithDeadline(pa_threaded_mainloop* loop, Settled settled) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    Deadline deadline{loop};
    struct timeval when {};
    // An absolute time, as time events take: now plus 2 * PA_USEC_PER_SEC, which is 2,000,000 µs.
    pa_timeval_add(pa_gettimeofday(&when), kConnectTimeout);
    pa_time_event* timer = api->time_new(api, &when, DeadlinePassed, &deadline);
    bool ready = false;
    for (;;) {
        const std::optional<bool> outcome = settled();
        if (outcome) {
            ready = *outcome;
            break;
        }
        if (deadline.passed) break;
        // Releases the lock while asleep so callbacks can run, and retakes it before the state is
        // checked again.
        pa_threaded_mainloop_wait(loop);
    }
    // Freed with the lock still held, so the timer cannot fire once deadline, which lives on this
    // stack frame, is gone.
    api->time_free(timer);
    return ready;
}

}  // namespace

std::unique_ptr<PulseConnection> PulseConnection::Connect(const char* mediaRole) {
    std::unique_ptr<PulseConnection> connection(new PulseConnection);
    if (!connection->connect(mediaRole)) return nullptr;
    return connection;
}

bool PulseConnection::connect(const char* mediaRole) {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) return false;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kesora");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, mediaRole);
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Kesora", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) return false;
    pa_context_set_state_callback(context_, SignalLoop, loop_);
    // PA_CONTEXT_NOAUTOSPAWN keeps the library from starting a server when none is running.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (pa_threaded_mainloop_start(loop_) < 0) return false;
    lock();
    const bool ready = WaitWithDeadline(loop_, [this]() -> std::optional<bool> {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) return true;
        if (!PA_CONTEXT_IS_GOOD(state)) return false;
        return std::nullopt;
    });
    unlock();
    return ready;
}

void PulseConnection::signalOnStateChange(pa_stream* stream) {
    pa_stream_set_state_callback(stream, SignalLoop, loop_);
}

bool PulseConnection::waitUntilReady(pa_stream* stream) {
    return WaitWithDeadline(loop_, [stream]() -> std::optional<bool> {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) return true;
        if (!PA_STREAM_IS_GOOD(state)) return false;
        return std::nullopt;
    });
}

PulseConnection::~PulseConnection() {
    // Stopping first means no callback runs while the context is taken apart; the loop goes last
    // because the context uses its API.
    stop();
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_ != nullptr) pa_threaded_mainloop_free(loop_);
}

void PulseConnection::stop() {
    if (stopped_ || loop_ == nullptr) return;
    stopped_ = true;
    pa_threaded_mainloop_stop(loop_);
}

void PulseConnection::lock() { pa_threaded_mainloop_lock(loop_); }

void PulseConnection::unlock() { pa_threaded_mainloop_unlock(loop_); }

}  // namespace kesora
