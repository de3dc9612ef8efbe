#include "shell/music/pulse_output.hpp"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace kesora {

namespace {

// A server that neither accepts nor refuses within this time counts as absent.
constexpr pa_usec_t kConnectTimeout = 2 * PA_USEC_PER_SEC;

void SignalLoop(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }
void SignalLoop(pa_stream*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

struct ConnectDeadline {
    pa_threaded_mainloop* loop = nullptr;
    bool passed = false;
};

void DeadlinePassed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* deadline) {
    auto* state = static_cast<ConnectDeadline*>(deadline);
    state->passed = true;
    pa_threaded_mainloop_signal(state->loop, 0);
}

}  // namespace

std::unique_ptr<PulseOutput> PulseOutput::Connect(TuneCursor& cursor, int sampleRate) {
    std::unique_ptr<PulseOutput> output(new PulseOutput(cursor));
    if (!output->start(sampleRate)) return nullptr;
    return output;
}

PulseOutput::PulseOutput(TuneCursor& cursor) : cursor_(cursor) {}

bool PulseOutput::start(int sampleRate) {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) return false;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kesora");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    context_ = pa_context_new_with_proplist(api, "Kesora", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) return false;
    pa_context_set_state_callback(context_, SignalLoop, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (pa_threaded_mainloop_start(loop_) < 0) return false;

    pa_threaded_mainloop_lock(loop_);
    ConnectDeadline deadline{loop_};
    struct timeval when {};
    pa_timeval_add(pa_gettimeofday(&when), kConnectTimeout);
    pa_time_event* timer = api->time_new(api, &when, DeadlinePassed, &deadline);

    auto contextReady = [&] {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY) return true;
            if (!PA_CONTEXT_IS_GOOD(state) || deadline.passed) return false;
            pa_threaded_mainloop_wait(loop_);
        }
    };
    bool ready = contextReady();
    if (ready) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(sampleRate), 2};
        stream_ = pa_stream_new(context_, "Kesora", &format, nullptr);
        ready = stream_ != nullptr;
        if (ready) {
            pa_buffer_attr buffer;
            buffer.maxlength = static_cast<uint32_t>(-1);
            buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferedMilliseconds * PA_USEC_PER_MSEC, &format));
            buffer.minreq = static_cast<uint32_t>(pa_usec_to_bytes(kRequestMilliseconds * PA_USEC_PER_MSEC, &format));
            buffer.prebuf = static_cast<uint32_t>(-1);
            buffer.fragsize = static_cast<uint32_t>(-1);
            pa_stream_set_state_callback(stream_, SignalLoop, loop_);
            pa_stream_set_write_callback(stream_, writeRequested, this);
            ready =
                pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_START_CORKED, nullptr, nullptr) == 0;
        }
        while (ready) {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            if (state == PA_STREAM_READY) break;
            if (!PA_STREAM_IS_GOOD(state) || deadline.passed) ready = false;
            else pa_threaded_mainloop_wait(loop_);
        }
    }
    api->time_free(timer);
    pa_threaded_mainloop_unlock(loop_);
    return ready;
}

PulseOutput::~PulseOutput() {
    // Stopping the loop first: after it, no callback runs while things go.
    if (loop_ != nullptr) pa_threaded_mainloop_stop(loop_);
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_ != nullptr) pa_threaded_mainloop_free(loop_);
}

void PulseOutput::lock() { pa_threaded_mainloop_lock(loop_); }

void PulseOutput::unlock() { pa_threaded_mainloop_unlock(loop_); }

namespace {
void Forget(pa_operation* operation) {
    if (operation != nullptr) pa_operation_unref(operation);
}
}  // namespace

void PulseOutput::pause() {
    if (paused_) return;
    paused_ = true;
    Forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
}

void PulseOutput::resume() {
    if (paused_) {
        paused_ = false;
        Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    }
    write(pa_stream_writable_size(stream_));
}

void PulseOutput::discard() {
    // The server asks for the emptied buffer again once it has dropped it.
    Forget(pa_stream_flush(stream_, nullptr, nullptr));
}

void PulseOutput::takeMore() {
    lock();
    if (!paused_) write(pa_stream_writable_size(stream_));
    unlock();
}

long long PulseOutput::framesWritten() {
    lock();
    const long long frames = framesWritten_;
    unlock();
    return frames;
}

void PulseOutput::writeRequested(pa_stream*, size_t bytes, void* self) {
    static_cast<PulseOutput*>(self)->write(bytes);
}

void PulseOutput::write(std::size_t bytes) {
    constexpr std::size_t kFrameBytes = kTuneChannels * sizeof(TuneSamples::Sample);
    if (bytes == static_cast<std::size_t>(-1)) return;
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t granted = bytes;
        if (pa_stream_begin_write(stream_, &data, &granted) < 0 || data == nullptr) return;
        const std::size_t frames = std::min(granted, bytes) / kFrameBytes;
        const TuneCursor::Piece piece = cursor_.fill({static_cast<TuneSamples::Sample*>(data), frames * kTuneChannels});
        if (piece.frames == 0) {
            pa_stream_cancel_write(stream_);
            if (piece.discardHeld) discard();
            return;
        }
        const std::size_t written = static_cast<std::size_t>(piece.frames) * kFrameBytes;
        if (pa_stream_write(stream_, data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        framesWritten_ += piece.frames;
        bytes -= written;
        // Short of what was asked: the rest is not rendered yet.
        if (piece.frames < static_cast<std::int64_t>(frames)) return;
    }
}

}  // namespace kesora
