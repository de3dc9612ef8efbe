/*
 * Plays one click at a time on ALSA's default device, opened non-blocking, with a worker thread
 * doing all the writing. play, on the caller's thread, drops what the device holds, sets the
 * format again only when it has changed, prepares the device and wakes the worker through an
 * eventfd. The worker feeds frames until the device is full, then polls the eventfd together with
 * the device's descriptors, so it sleeps until there is room or a new sound. The mutex guards the
 * device, the sound and the count of frames handed over.
 */
#include "shell/sound/alsa_click_output.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "shell/sound/quiet_alsa.hpp"

namespace kesora {

std::unique_ptr<AlsaClickOutput> AlsaClickOutput::Open() {
    KeepAlsaOffTerminal();
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    // Each write adds to the eventfd's counter, and the worker's read empties it again.
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaClickOutput>(new AlsaClickOutput(pcm, wakeFd));
}

// thread_ is the last member declared, so pcm_ and wakeFd_ are already set when run first reads
// them.
AlsaClickOutput::AlsaClickOutput(snd_pcm_t* pcm, int wakeFd)
    : pcm_(pcm), wakeFd_(wakeFd), thread_([this](const std::stop_token& stop) { run(stop); }) {}

AlsaClickOutput::~AlsaClickOutput() {
    // The stop is requested before the wake, so the worker sees it on leaving poll and returns
    // before the device is closed.
    thread_.request_stop();
    wake();
    thread_.join();
    snd_pcm_close(pcm_);
    close(wakeFd_);
}

void AlsaClickOutput::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

bool AlsaClickOutput::play(std::shared_ptr<const WavSound> sound) {
    {
        const std::lock_guard lock(mutex_);
        snd_pcm_drop(pcm_);
        sound_.reset();
        if (sound->sampleRate != rate_ || sound->channels != channels_ || sound->bitsPerSample != bits_) {
            // Cleared first, so a failed setup makes the next sound set the format again, whatever
            // that format is.
            rate_ = 0;
            // The plug layer of the default device converts what the card cannot take.
            if (snd_pcm_set_params(pcm_, sound->bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE,
                                   SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound->channels),
                                   sound->sampleRate, 1, kBufferedMicroseconds) < 0) {
                return false;
            }
            rate_ = sound->sampleRate;
            channels_ = sound->channels;
            bits_ = sound->bitsPerSample;
        }
        if (snd_pcm_prepare(pcm_) < 0) return false;
        sound_ = std::move(sound);
        handedFrames_ = 0;
    }
    wake();
    return true;
}

bool AlsaClickOutput::feed() {
    if (!sound_) return false;
    const std::size_t frames = sound_->frames();
    while (handedFrames_ < frames) {
        const snd_pcm_sframes_t written =
            snd_pcm_writei(pcm_, sound_->samples.data() + handedFrames_ * sound_->frameBytes(),
                           static_cast<snd_pcm_uframes_t>(frames - handedFrames_));
        // The device is full: true keeps the worker polling the device's descriptors for room.
        if (written == -EAGAIN) return true;
        if (written < 0) {
            // An underrun or suspend is recovered and writing goes on; any other error drops the
            // sound.
            if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
                sound_.reset();
                return false;
            }
            continue;
        }
        handedFrames_ += static_cast<std::size_t>(written);
    }
    // A sound shorter than the device's start threshold would otherwise wait for more.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) snd_pcm_start(pcm_);
    return false;
}

void AlsaClickOutput::run(const std::stop_token& stop) {
    std::vector<pollfd> fds;
    while (!stop.stop_requested()) {
        fds.assign(1, {wakeFd_, POLLIN, 0});
        {
            const std::lock_guard lock(mutex_);
            // The device's descriptors follow its setup, which each sound may change.
            if (feed()) {
                fds.resize(1 + static_cast<std::size_t>(std::max(snd_pcm_poll_descriptors_count(pcm_), 0)));
                snd_pcm_poll_descriptors(pcm_, fds.data() + 1, static_cast<unsigned>(fds.size() - 1));
            }
        }
        // With no sound left only the eventfd is watched, so the worker sleeps until play or the
        // destructor writes to it.
        poll(fds.data(), fds.size(), -1);
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
        }
    }
}

std::size_t AlsaClickOutput::queuedBytes() {
    const std::lock_guard lock(mutex_);
    if (!sound_) return 0;
    std::size_t frames = sound_->frames() - handedFrames_;
    snd_pcm_sframes_t held = 0;
    // Once the device has run dry it reports an underrun instead of a delay.
    if (snd_pcm_state(pcm_) != SND_PCM_STATE_XRUN && snd_pcm_delay(pcm_, &held) == 0 && held > 0) {
        frames += static_cast<std::size_t>(held);
    }
    return frames * sound_->frameBytes();
}

}  // namespace kesora
