#include "shell/music/tune_samples.hpp"

#include <algorithm>

namespace kesora {

TuneSamples::TuneSamples(std::int64_t frameCount, int sampleRate)
    : frameCount_(std::max<std::int64_t>(frameCount, 0)),
      sampleRate_(sampleRate),
      samples_(new Sample[static_cast<std::size_t>(frameCount_ * kTuneChannels)]) {}

std::span<const TuneSamples::Sample> TuneSamples::frames(std::int64_t frame, std::int64_t count) const {
    return {samples_.get() + frame * kTuneChannels, static_cast<std::size_t>(count * kTuneChannels)};
}

std::span<TuneSamples::Sample> TuneSamples::framesToWrite(std::int64_t count) {
    const std::int64_t from = framesReady();
    count = std::clamp<std::int64_t>(count, 0, frameCount_ - from);
    return {samples_.get() + from * kTuneChannels, static_cast<std::size_t>(count * kTuneChannels)};
}

void TuneSamples::publish(std::int64_t count) {
    std::unique_lock lock(mutex_);
    const std::int64_t ready = std::min(framesReady() + std::max<std::int64_t>(count, 0), frameCount_);
    ready_.store(ready, std::memory_order_release);
    if (ready == frameCount_) completed_.notify_all();
    if (readyListener_) readyListener_();
}

void TuneSamples::abandon() {
    const std::span<Sample> rest = framesToWrite(frameCount_);
    std::ranges::fill(rest, Sample{0});
    publish(static_cast<std::int64_t>(rest.size()) / kTuneChannels);
}

void TuneSamples::waitUntilComplete() const {
    std::unique_lock lock(mutex_);
    completed_.wait(lock, [this] { return complete(); });
}

void TuneSamples::setReadyListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    readyListener_ = std::move(listener);
}

void TuneSamples::setSoundFont(std::filesystem::path path) {
    std::lock_guard lock(soundFontMutex_);
    soundFont_ = std::move(path);
}

std::filesystem::path TuneSamples::soundFont() const {
    std::lock_guard lock(soundFontMutex_);
    return soundFont_;
}

}  // namespace kesora
