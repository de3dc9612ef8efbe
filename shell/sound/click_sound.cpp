/*
 * Runs the click player. play or prepare opens the device on demand under the mutex and starts a
 * closer thread, which waits until silentFrom_ plus keptOpen_, checks that nothing is still queued
 * and then drops the device. Each play pushes silentFrom_ on, so the closer's wait moves with it.
 * The WAV file is cached by path, a failed read included. One static player serves the module's
 * functions for the whole run.
 */
#include "shell/sound/click_sound.hpp"

#include "files/regular_file.hpp"

namespace kesora {

namespace {

// How long `bytes` of the sound take to play.
std::chrono::steady_clock::duration PlayTime(std::size_t bytes, const WavSound& sound) {
    // Uses the sound's own bytes per second; 22050 bytes at 44100 bytes per second give half a
    // second.
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / static_cast<double>(sound.bytesPerSecond())));
}

}  // namespace

ClickSoundPlayer::~ClickSoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        endingNow_ = true;
    }
    ending_.notify_all();
    // Joined only after endingNow_ is set, since the closer leaves its loop only once it sees that
    // flag.
    if (closer_.joinable()) closer_.join();
}

// Called with the mutex held.
bool ClickSoundPlayer::openDevice() {
    if (device_) return true;
    if (unusable_) return false;
    device_ = OpenClickOutput();
    if (!device_) {
        // A failed open is remembered for the whole player, so later clicks return at once.
        unusable_ = true;
        return false;
    }
    // The thread that closed the device before has let go of the mutex for good.
    if (closer_.joinable()) closer_.join();
    // Set now so that a prepare with no play after it still closes the device after keptOpen_.
    silentFrom_ = Clock::now();
    closer_ = std::thread([this] { closeWhenSilent(); });
    return true;
}

void ClickSoundPlayer::closeWhenSilent() {
    std::unique_lock lock(mutex_);
    while (!endingNow_) {
        const Clock::time_point closeAt = silentFrom_ + keptOpen_;
        if (Clock::now() >= closeAt) {
            const std::size_t queued = device_->queuedBytes();
            if (queued == 0) {
                device_.reset();
                playing_.reset();
                return;
            }
            // The device plays later than reckoned: look again once the rest may have played.
            silentFrom_ = Clock::now() + PlayTime(queued, *playing_) + std::chrono::milliseconds(10);
        }
        // A later sound moves silentFrom_ on; the wait then simply goes round again.
        ending_.wait_until(lock, silentFrom_ + keptOpen_, [this] { return endingNow_; });
    }
}

const std::shared_ptr<const WavSound>& ClickSoundPlayer::soundOf(const std::filesystem::path& wavFile) {
    if (!loaded_ || loadedFile_ != wavFile) {
        const auto bytes = ReadRegularFile(wavFile, kMaxClickFileBytes);
        std::optional<WavSound> sound = bytes ? ReadWavSound(*bytes, kMaxClickSeconds) : std::nullopt;
        // A failed read or parse is cached too, as a null sound, so the same unusable file is not
        // read again.
        loadedSound_ = sound ? std::make_shared<const WavSound>(std::move(*sound)) : nullptr;
        loadedFile_ = wavFile;
        loaded_ = true;
    }
    return loadedSound_;
}

void ClickSoundPlayer::prepare(const std::filesystem::path& wavFile) {
    const std::lock_guard lock(mutex_);
    if (openDevice()) soundOf(wavFile);
}

bool ClickSoundPlayer::play(const std::filesystem::path& wavFile) {
    const std::lock_guard lock(mutex_);
    if (!openDevice()) return false;
    const std::shared_ptr<const WavSound> sound = soundOf(wavFile);
    if (!sound || !device_->play(sound)) return false;
    playing_ = sound;
    // With 44100 bytes at 88200 bytes per second, silentFrom_ lands half a second from now.
    silentFrom_ = Clock::now() + PlayTime(sound->samples.size(), *sound);
    return true;
}

std::uint32_t ClickSoundPlayer::queuedBytes() const {
    const std::lock_guard lock(mutex_);
    return device_ ? static_cast<std::uint32_t>(device_->queuedBytes()) : 0;
}

bool ClickSoundPlayer::hasDevice() const {
    const std::lock_guard lock(mutex_);
    return device_ != nullptr;
}

namespace {
ClickSoundPlayer& RunPlayer() {
    static ClickSoundPlayer player;
    return player;
}
}  // namespace

void PrepareClickSound(const std::string& path) { RunPlayer().prepare(path); }

std::int32_t PlayClickSound(const std::string& path) { return RunPlayer().play(path) ? 1 : 0; }

bool ClickDeviceOpen() { return RunPlayer().hasDevice(); }

}  // namespace kesora
