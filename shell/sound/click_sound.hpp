#pragma once
// The click played when a chart, a reading or the health luck is shown.
// Playing returns at once while the sound goes on; a missing file, a file
// that is not a WAV, or a machine without an audio device plays nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kesora {

// A click is short: a larger file, or one that plays longer, is not used and
// plays nothing, as if it were missing.
inline constexpr std::size_t kMaxClickFileBytes = 1024 * 1024;
inline constexpr int kMaxClickSeconds = 5;

// Short WAV sounds through one SDL audio device, opened at the first sound
// and kept open. A file is read and converted once, when first prepared or
// played; later clicks only queue it. Each sound clears what is still
// queued, so a quick second click starts over instead of piling up behind
// the first.
class ClickSoundPlayer {
public:
    ClickSoundPlayer() = default;
    ~ClickSoundPlayer();
    ClickSoundPlayer(const ClickSoundPlayer&) = delete;
    ClickSoundPlayer& operator=(const ClickSoundPlayer&) = delete;

    // Opens the device and reads the file now, so that its first click
    // starts at once.
    void prepare(const std::filesystem::path& wavFile);
    // True when the sound has been queued to play.
    bool play(const std::filesystem::path& wavFile);
    // Bytes of sound still waiting to be played.
    std::uint32_t queuedBytes() const;
    bool hasDevice() const { return device_ != 0; }

private:
    bool openDevice();
    // The file's sound in the device's format; empty when it cannot be used.
    const std::vector<std::uint8_t>& soundOf(const std::filesystem::path& wavFile);

    bool openTried_ = false;
    bool audioStarted_ = false;
    std::uint32_t device_ = 0;
    std::filesystem::path loadedFile_;
    std::vector<std::uint8_t> loadedSound_;
    bool loaded_ = false;
};

// Reads the file ahead of its first click, through the player kept for the whole run.
void PrepareClickSound(const std::string& path);

// Plays the WAV file through the player kept for the whole run. Returns 1
// when the sound started and 0 when nothing plays; callers ignore it.
std::int32_t PlayClickSound(const std::string& path);

}  // namespace kesora
