#pragma once
// The click played when a chart, a reading or the health luck is shown.
// Playing returns at once while the sound goes on; a missing file, a file
// that is not a WAV, or a machine without an audio device plays nothing.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "files/wav_sound.hpp"
#include "shell/sound/click_output.hpp"

namespace kesora {

// A click is short: a larger file, or one that plays longer, is not used and
// plays nothing, as if it were missing.
inline constexpr std::size_t kMaxClickFileBytes = std::size_t{1024} * 1024;
inline constexpr int kMaxClickSeconds = 5;

// How long the audio device stays open after a sound has finished. An open
// device costs its audio thread's wake-ups even when silent, and reopening it
// takes about a millisecond, so it closes soon after each click.
inline constexpr std::chrono::milliseconds kClickDeviceKeptOpen{2000};

// Short WAV sounds through one audio device (the sound server, else the
// sound card), opened for a sound and closed by a thread of the player's own
// once it has been silent for `keptOpen`; the next sound opens it again. A
// file is read once, when first prepared or played; later clicks only hand
// its samples over. Each sound replaces what is still queued, so a quick
// second click starts over instead of piling up behind the first.
class ClickSoundPlayer {
public:
    explicit ClickSoundPlayer(std::chrono::milliseconds keptOpen = kClickDeviceKeptOpen) : keptOpen_(keptOpen) {}
    ~ClickSoundPlayer();
    ClickSoundPlayer(const ClickSoundPlayer&) = delete;
    ClickSoundPlayer& operator=(const ClickSoundPlayer&) = delete;

    // Opens the device and reads the file now, so that its first click
    // starts at once.
    void prepare(const std::filesystem::path& wavFile);
    // True when the sound has been queued to play.
    bool play(const std::filesystem::path& wavFile);
    // Bytes of sound, in the file's own format, still waiting to be played.
    std::uint32_t queuedBytes() const;
    // True while the audio device is open.
    bool hasDevice() const;

private:
    using Clock = std::chrono::steady_clock;
    bool openDevice();
    void closeWhenSilent();
    // The file's sound; nothing when it cannot be used.
    const std::shared_ptr<const WavSound>& soundOf(const std::filesystem::path& wavFile);

    const std::chrono::milliseconds keptOpen_;
    mutable std::mutex mutex_;  // the device, used by the caller and the closing thread
    std::condition_variable ending_;
    bool endingNow_ = false;
    std::thread closer_;
    // When the last sound queued will have finished playing.
    Clock::time_point silentFrom_{};

    // Set when no device opened: without one, clicks must not wait on a retry.
    bool unusable_ = false;
    std::unique_ptr<ClickOutput> device_;
    std::filesystem::path loadedFile_;
    std::shared_ptr<const WavSound> loadedSound_;
    // The sound last handed to the device.
    std::shared_ptr<const WavSound> playing_;
    bool loaded_ = false;
};

// Reads the file ahead of its first click, through the player kept for the whole run.
void PrepareClickSound(const std::string& path);

// Plays the WAV file through the player kept for the whole run. Returns 1
// when the sound started and 0 when nothing plays; callers ignore it.
std::int32_t PlayClickSound(const std::string& path);

// Whether the player kept for the whole run has its audio device open.
bool ClickDeviceOpen();

}  // namespace kesora
