#include "shell/music/alsa_output.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/sound/quiet_alsa.hpp"

namespace kesora {

std::unique_ptr<AlsaOutput> AlsaOutput::Open(TuneCursor& cursor, int sampleRate) {
    KeepAlsaOffTerminal();
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, kTuneChannels,
                           static_cast<unsigned>(sampleRate), 1, kBufferedMicroseconds) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaOutput>(new AlsaOutput(cursor, pcm, wakeFd));
}

AlsaOutput::AlsaOutput(TuneCursor& cursor, snd_pcm_t* pcm, int wakeFd)
    : cursor_(cursor), pcm_(pcm), wakeFd_(wakeFd), thread_([this](const std::stop_token& stop) { run(stop); }) {}

AlsaOutput::~AlsaOutput() {
    thread_.request_stop();
    wake();
    thread_.join();
    snd_pcm_close(pcm_);
    close(wakeFd_);
}

void AlsaOutput::pause() {
    paused_ = true;
    dropPending_ = true;
    wake();
}

void AlsaOutput::resume() {
    paused_ = false;
    wake();
}

void AlsaOutput::discard() {
    dropPending_ = true;
    wake();
}

void AlsaOutput::takeMore() { wake(); }

void AlsaOutput::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

void AlsaOutput::run(const std::stop_token& stop) {
    snd_pcm_uframes_t bufferFrames = 0, periodFrames = 0;
    snd_pcm_get_params(pcm_, &bufferFrames, &periodFrames);
    std::vector<TuneSamples::Sample> piece(bufferFrames * kTuneChannels);
    const int deviceFds = snd_pcm_poll_descriptors_count(pcm_);
    std::vector<pollfd> fds(1 + static_cast<std::size_t>(std::max(deviceFds, 0)));
    fds[0] = {wakeFd_, POLLIN, 0};
    snd_pcm_poll_descriptors(pcm_, fds.data() + 1, static_cast<unsigned>(fds.size() - 1));

    while (!stop.stop_requested()) {
        bool drop = false, playing = false;
        {
            std::scoped_lock hold(mutex_);
            drop = std::exchange(dropPending_, false);
            playing = !paused_;
        }
        if (drop) {
            snd_pcm_drop(pcm_);
            snd_pcm_prepare(pcm_);
        }
        bool waitForDevice = false;
        if (playing) {
            snd_pcm_sframes_t room = snd_pcm_avail_update(pcm_);
            if (room < 0) {
                snd_pcm_recover(pcm_, static_cast<int>(room), 1);
                room = snd_pcm_avail_update(pcm_);
            }
            if (room >= static_cast<snd_pcm_sframes_t>(periodFrames)) {
                TuneCursor::Piece next;
                {
                    std::scoped_lock hold(mutex_);
                    if (!paused_ && !dropPending_) {
                        const auto frames = std::min<std::size_t>(static_cast<std::size_t>(room), bufferFrames);
                        next = cursor_.fill({piece.data(), frames * kTuneChannels});
                    }
                }
                if (next.discardHeld) {
                    snd_pcm_drop(pcm_);
                    snd_pcm_prepare(pcm_);
                } else if (next.frames > 0) {
                    snd_pcm_writei(pcm_, piece.data(), static_cast<snd_pcm_uframes_t>(next.frames));
                    continue;
                }
                // Nothing to play now: wait for a command or more samples.
            } else if (room >= 0) {
                waitForDevice = true;
            }
        }
        poll(fds.data(), waitForDevice ? fds.size() : 1, -1);
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
        }
    }
}

}  // namespace kesora
