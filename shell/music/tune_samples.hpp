#pragma once
// The tune rendered once into memory: 16-bit stereo frames at the output
// rate, written from the start by the renderer while the output may already
// read what is there. One pass of the tune is exactly frameCount() frames.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

namespace kesora {

inline constexpr int kTuneChannels = 2;
// The synthesiser renders at this rate and the outputs play at it.
inline constexpr int kTuneSampleRate = 44100;

class TuneSamples {
public:
    using Sample = std::int16_t;

    TuneSamples(std::int64_t frameCount, int sampleRate);
    TuneSamples(const TuneSamples&) = delete;
    TuneSamples& operator=(const TuneSamples&) = delete;

    std::int64_t frameCount() const { return frameCount_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t byteCount() const { return frameCount_ * kTuneChannels * static_cast<std::int64_t>(sizeof(Sample)); }

    // Frames from the start that may be read; grows until the whole pass is
    // there, and never shrinks. Safe from any thread.
    std::int64_t framesReady() const { return ready_.load(std::memory_order_acquire); }
    bool complete() const { return framesReady() == frameCount_; }
    // The interleaved samples of `count` frames from `frame`, all of them ready.
    std::span<const Sample> frames(std::int64_t frame, std::int64_t count) const;

    // The renderer's side: the frames after those ready, to be written, and
    // the announcement that the next `count` of them are.
    std::span<Sample> framesToWrite(std::int64_t count);
    void publish(std::int64_t count);
    // Rendering has stopped early: the frames not ready become silence and
    // are published, so the tune still plays on, silently, and loops.
    void abandon();
    // Blocks until every frame is ready.
    void waitUntilComplete() const;

    // Called on the renderer's thread after each published piece, so an
    // output waiting for samples can take them at once. Replacing it waits
    // for a call in progress.
    void setReadyListener(std::function<void()> listener);

    // The soundfont the renderer used; empty when it played without one.
    // Safe from the ready listener.
    void setSoundFont(std::filesystem::path path);
    std::filesystem::path soundFont() const;

private:
    const std::int64_t frameCount_;
    const int sampleRate_;
    // Left uninitialised: pages are touched only as the renderer fills them.
    std::unique_ptr<Sample[]> samples_;
    std::atomic<std::int64_t> ready_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable completed_;
    std::function<void()> readyListener_;  // guarded by mutex_
    // Apart, so the ready listener may read it.
    mutable std::mutex soundFontMutex_;
    std::filesystem::path soundFont_;  // guarded by soundFontMutex_
};

}  // namespace kesora
