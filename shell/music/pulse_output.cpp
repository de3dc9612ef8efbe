/*
 * Connects a stereo stream of signed 16-bit samples to the sound server and feeds it from a
 * TuneCursor. Samples go out only through write(), which is reached from the library's write
 * callback, from takeMore() and from resume(). It copies cursor frames straight into the server's
 * buffer until the request is met or the cursor runs short. start() and takeMore() take the
 * connection's lock themselves, while pause(), resume() and discard() do not.
 */
#include "shell/music/pulse_output.hpp"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace kesora {

std::unique_ptr<PulseOutput> PulseOutput::Connect(TuneCursor& cursor, int sampleRate) {
    // The constructor is private, hence the direct new; on a failed start the unique_ptr destroys
    // the half-built output.
    std::unique_ptr<PulseOutput> output(new PulseOutput(cursor));
    if (!output->start(sampleRate)) return nullptr;
    return output;
}

PulseOutput::PulseOutput(TuneCursor& cursor) : cursor_(cursor) {}

bool PulseOutput::start(int sampleRate) {
    connection_ = PulseConnection::Connect("music");
    if (!connection_) return false;
    connection_->lock();
    // PA_SAMPLE_S16NE means signed 16-bit samples in the machine's byte order, here with two
    // channels.
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(sampleRate), 2};
    stream_ = pa_stream_new(connection_->context(), "Kesora", &format, nullptr);
    bool ready = stream_ != nullptr;
    if (ready) {
        pa_buffer_attr buffer;
        // (uint32_t)-1 leaves maxlength, prebuf and fragsize to the server; tlength and minreq set
        // the held and requested amounts from the class constants.
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferedMilliseconds * PA_USEC_PER_MSEC, &format));
        buffer.minreq = static_cast<uint32_t>(pa_usec_to_bytes(kRequestMilliseconds * PA_USEC_PER_MSEC, &format));
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        connection_->signalOnStateChange(stream_);
        pa_stream_set_write_callback(stream_, writeRequested, this);
        // Connecting corked keeps the server from pulling samples before resume();
        // waitUntilReady() decides the result while the lock is still held.
        ready = pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_START_CORKED, nullptr, nullptr) == 0 &&
                connection_->waitUntilReady(stream_);
    }
    connection_->unlock();
    return ready;
}

PulseOutput::~PulseOutput() {
    // Stopping the library's thread first: after it, no callback runs while things go.
    if (connection_) connection_->stop();
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
}

void PulseOutput::lock() { connection_->lock(); }

void PulseOutput::unlock() { connection_->unlock(); }

namespace {
void Forget(pa_operation* operation) {
    if (operation != nullptr) pa_operation_unref(operation);
}
}  // namespace

void PulseOutput::pause() {
    // A second pause sends no second cork.
    if (paused_) return;
    paused_ = true;
    Forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
}

void PulseOutput::resume() {
    if (paused_) {
        paused_ = false;
        Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    }
    // Writes even when already running, handing over whatever space the server has free.
    write(pa_stream_writable_size(stream_));
}

void PulseOutput::discard() {
    // The server asks for the emptied buffer again once it has dropped it.
    Forget(pa_stream_flush(stream_, nullptr, nullptr));
}

void PulseOutput::takeMore() {
    lock();
    // A paused stream is not fed; resume() writes on its own once it uncorks.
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
    // pa_stream_writable_size reports an error as (size_t)-1, and nothing is written then.
    if (bytes == static_cast<std::size_t>(-1)) return;
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t granted = bytes;
        if (pa_stream_begin_write(stream_, &data, &granted) < 0 || data == nullptr) return;
        // The server may grant a different amount than was asked; only whole frames of the smaller
        // amount are filled, and the rest of a larger request is left for the next turn of the
        // loop.
        const std::size_t frames = std::min(granted, bytes) / kFrameBytes;
        const TuneCursor::Piece piece = cursor_.fill({static_cast<TuneSamples::Sample*>(data), frames * kTuneChannels});
        // An empty piece means nothing is rendered yet; the reserved buffer is given back, and
        // when the cursor reports discardHeld the server's buffer is flushed as well.
        if (piece.frames == 0) {
            pa_stream_cancel_write(stream_);
            if (piece.discardHeld) discard();
            return;
        }
        const std::size_t written = static_cast<std::size_t>(piece.frames) * kFrameBytes;
        if (pa_stream_write(stream_, data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        // Counted only after the server has accepted the write.
        framesWritten_ += piece.frames;
        bytes -= written;
        // Short of what was asked: the rest is not rendered yet.
        if (piece.frames < static_cast<std::int64_t>(frames)) return;
    }
}

}  // namespace kesora
