#include "shell/sound/click_sound.hpp"

#include <cstring>

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "files/regular_file.hpp"

namespace kesora {

namespace {
constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 2;
constexpr Uint16 kDeviceFrames = 1024;
constexpr std::size_t kDeviceBytesPerSecond = std::size_t{kDeviceRate} * kDeviceChannels * sizeof(Sint16);

// How long `bytes` of sound in the device's format take to play.
std::chrono::steady_clock::duration PlayTime(std::size_t bytes) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / kDeviceBytesPerSecond));
}

void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

ClickSoundPlayer::~ClickSoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        endingNow_ = true;
    }
    ending_.notify_all();
    if (closer_.joinable()) closer_.join();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Called with the mutex held.
bool ClickSoundPlayer::openDevice() {
    if (device_ != 0) return true;
    if (unusable_) return false;
    if (!audioStarted_) {
        // SIGINT and SIGTERM must go on ending the program as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Without a sound server SDL falls back on ALSA, whose library writes
        // its failed card lookups to the terminal; for the program that only
        // means silence.
        snd_lib_error_set_handler(DiscardAlsaMessage);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unusable_ = true;
            return false;
        }
        audioStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = kDeviceFormat;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceFrames;
    // No changes allowed: SDL converts to the hardware, and queued data keeps this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // The audio library's own threads (ALSA's device watch wakes ten
        // times a second) have nothing left to do.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        unusable_ = true;
        return false;
    }
    // The thread that closed the device before has let go of the mutex for good.
    if (closer_.joinable()) closer_.join();
    silentFrom_ = Clock::now();
    closer_ = std::thread([this] { closeWhenSilent(); });
    return true;
}

void ClickSoundPlayer::closeWhenSilent() {
    std::unique_lock lock(mutex_);
    while (!endingNow_) {
        const Clock::time_point closeAt = silentFrom_ + keptOpen_;
        if (Clock::now() >= closeAt) {
            if (SDL_GetQueuedAudioSize(device_) == 0) {
                SDL_CloseAudioDevice(device_);
                device_ = 0;
                return;
            }
            // The device plays later than reckoned: look again once the rest may have played.
            silentFrom_ = Clock::now() + PlayTime(SDL_GetQueuedAudioSize(device_)) + std::chrono::milliseconds(10);
        }
        // A later sound moves silentFrom_ on; the wait then simply goes round again.
        ending_.wait_until(lock, silentFrom_ + keptOpen_, [this] { return endingNow_; });
    }
}

namespace {

// The sound in the device's format; empty when the file is not a usable click.
std::vector<std::uint8_t> LoadForDevice(const std::filesystem::path& wavFile) {
    const auto bytes = ReadRegularFile(wavFile, kMaxClickFileBytes);
    if (!bytes) return {};
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (source == nullptr) return {};
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &wavFormat, &samples, &length) == nullptr) return {};

    // Checked before converting: a long file at a low rate would grow many times over.
    const std::uint64_t bytesPerSecond =
        static_cast<std::uint64_t>(wavFormat.freq) * wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    std::vector<std::uint8_t> sound;
    if (bytesPerSecond == 0 || length > bytesPerSecond * kMaxClickSeconds) {
        SDL_FreeWAV(samples);
        return sound;
    }
    SDL_AudioCVT convert{};
    const int needed = SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, kDeviceFormat,
                                         kDeviceChannels, kDeviceRate);
    if (needed == 0) {
        sound.assign(samples, samples + length);
    } else if (needed > 0) {
        sound.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
        std::memcpy(sound.data(), samples, length);
        convert.buf = sound.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0) {
            sound.resize(static_cast<std::size_t>(convert.len_cvt));
        } else {
            sound.clear();
        }
    }
    SDL_FreeWAV(samples);
    return sound;
}

}  // namespace

const std::vector<std::uint8_t>& ClickSoundPlayer::soundOf(const std::filesystem::path& wavFile) {
    if (!loaded_ || loadedFile_ != wavFile) {
        loadedSound_ = LoadForDevice(wavFile);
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
    const std::vector<std::uint8_t>& sound = soundOf(wavFile);
    if (sound.empty()) return false;
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size())) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    silentFrom_ = Clock::now() + PlayTime(sound.size());
    return true;
}

std::uint32_t ClickSoundPlayer::queuedBytes() const {
    const std::lock_guard lock(mutex_);
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0;
}

bool ClickSoundPlayer::hasDevice() const {
    const std::lock_guard lock(mutex_);
    return device_ != 0;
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
