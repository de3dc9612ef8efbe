#include "shell/sound/click_sound.hpp"

#include <cstring>

#include <SDL.h>

#include "shell/files/regular_file.hpp"

namespace kesora {

namespace {
constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 2;
constexpr Uint16 kDeviceFrames = 1024;
}  // namespace

ClickSoundPlayer::~ClickSoundPlayer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ClickSoundPlayer::openDevice() {
    // One attempt per run: without a device, clicks must not wait on a retry.
    if (openTried_) return device_ != 0;
    openTried_ = true;
    // SIGINT and SIGTERM must go on ending the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = kDeviceFormat;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceFrames;
    // No changes allowed: SDL converts to the hardware, and queued data keeps this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device_ != 0;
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
    const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(wavFormat.freq) * wavFormat.channels *
                                         (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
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
    if (openDevice()) soundOf(wavFile);
}

bool ClickSoundPlayer::play(const std::filesystem::path& wavFile) {
    if (!openDevice()) return false;
    const std::vector<std::uint8_t>& sound = soundOf(wavFile);
    if (sound.empty()) return false;
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size())) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::uint32_t ClickSoundPlayer::queuedBytes() const { return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0; }

namespace {
ClickSoundPlayer& RunPlayer() {
    static ClickSoundPlayer player;
    return player;
}
}  // namespace

void PrepareClickSound(const std::string& path) { RunPlayer().prepare(path); }

std::int32_t PlayClickSound(const std::string& path) { return RunPlayer().play(path) ? 1 : 0; }

}  // namespace kesora
