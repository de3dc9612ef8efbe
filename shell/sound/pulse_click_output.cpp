/*
 * Plays clicks through a PulseAudio stream on a connection whose callbacks reach this output.
 * play, under the connection's lock, drops any earlier stream and asks for a new one in the
 * sound's own format. Once the server reports the stream ready, stateChanged writes the whole
 * sound in one call, triggers playback and asks for a drain, and drained marks the sound finished.
 * queuedBytes works out what is left from the stream's played time.
 */
#include "shell/sound/pulse_click_output.hpp"

#include <algorithm>

namespace kesora {

std::unique_ptr<PulseClickOutput> PulseClickOutput::Connect() {
    std::unique_ptr<PulseConnection> connection = PulseConnection::Connect("event");
    if (!connection) return nullptr;
    return std::unique_ptr<PulseClickOutput>(new PulseClickOutput(std::move(connection)));
}

PulseClickOutput::~PulseClickOutput() {
    connection_->stop();
    dropStream();
}

void PulseClickOutput::dropStream() {
    if (drain_ != nullptr) {
        // A cancelled operation never calls back.
        pa_operation_cancel(drain_);
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    if (stream_ != nullptr) {
        // The callback is removed before disconnecting, so the stream being dropped does not
        // report back into this output.
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    sound_.reset();
}

bool PulseClickOutput::play(std::shared_ptr<const WavSound> sound) {
    const pa_sample_spec format{sound->bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, sound->sampleRate,
                                static_cast<std::uint8_t>(sound->channels)};
    // A sample format, rate or channel count that is not valid is refused before any stream is
    // made.
    if (pa_sample_spec_valid(&format) == 0) return false;
    connection_->lock();
    dropStream();
    stream_ = pa_stream_new(connection_->context(), "Kesora click", &format, nullptr);
    bool asked = stream_ != nullptr;
    if (asked) {
        sound_ = std::move(sound);
        handedOver_ = false;
        finished_ = false;
        // The server may hold the whole sound, so it is written in one go.
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        // The target length is the whole sound, so a single write fits; -1 leaves each other field
        // to the server.
        buffer.tlength = static_cast<std::uint32_t>(sound_->samples.size());
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_set_state_callback(stream_, stateChanged, this);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
        asked = pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) == 0;
        if (!asked) dropStream();
    }
    connection_->unlock();
    return asked;
}

void PulseClickOutput::stateChanged(pa_stream* stream, void* self) {
    auto& output = *static_cast<PulseClickOutput*>(self);
    // Callbacks from a stream already replaced by a later play are ignored.
    if (stream != output.stream_) return;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // A failed or terminated stream counts as finished, so queuedBytes then reports 0.
    if (!PA_STREAM_IS_GOOD(state)) {
        output.finished_ = true;
        return;
    }
    // The sound is written only once, on the first ready state.
    if (state != PA_STREAM_READY || output.handedOver_) return;
    output.handedOver_ = true;
    const std::vector<std::uint8_t>& samples = output.sound_->samples;
    if (pa_stream_write(stream, samples.data(), samples.size(), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        output.finished_ = true;
        return;
    }
    // A sound shorter than the server's prebuffer would otherwise wait for more.
    if (pa_operation* trigger = pa_stream_trigger(stream, nullptr, nullptr)) pa_operation_unref(trigger);
    output.drain_ = pa_stream_drain(stream, drained, self);
}

void PulseClickOutput::drained(pa_stream* stream, int, void* self) {
    auto& output = *static_cast<PulseClickOutput*>(self);
    if (stream != output.stream_) return;
    output.finished_ = true;
    if (output.drain_ != nullptr) {
        pa_operation_unref(output.drain_);
        output.drain_ = nullptr;
    }
}

std::size_t PulseClickOutput::queuedBytes() {
    connection_->lock();
    std::size_t queued = 0;
    if (stream_ != nullptr && !finished_) {
        const std::size_t total = sound_->samples.size();
        queued = total;
        pa_usec_t played = 0;
        if (handedOver_ && pa_stream_get_time(stream_, &played) == 0) {
            const std::size_t heard = pa_usec_to_bytes(played, pa_stream_get_sample_spec(stream_));
            // Until the server says the sound has played out, at least a frame is still to come.
            queued = std::max(total - std::min(heard, total), sound_->frameBytes());
        }
    }
    connection_->unlock();
    return queued;
}

}  // namespace kesora
