#pragma once
// The click sound as a module of its own, so the sound library loads after
// the program's window is up rather than before it.

#include <cstdint>
#include <string>

namespace kesora {

inline constexpr const char* kClickModuleFile = "libkesora_sound.so";

class ClickSoundModule {
public:
    explicit ClickSoundModule(std::string programFolder) : programFolder_(std::move(programFolder)) {}

    // Loads the module now (once) and reads the sound file, so that later
    // clicks start at once.
    void preload(const std::string& wavPath);
    // Plays the WAV file asynchronously; 0 and silence when the module or the
    // file is missing.
    std::int32_t play(const std::string& wavPath);
    // Whether the audio device is open: from a click until shortly after its
    // sound has finished.
    bool deviceOpen();

private:
    using PlayFunction = std::int32_t (*)(const char*);
    using PrepareFunction = void (*)(const char*);
    using DeviceOpenFunction = std::int32_t (*)();
    void load();

    std::string programFolder_;
    bool loadTried_ = false;
    PlayFunction play_ = nullptr;
    PrepareFunction prepare_ = nullptr;
    DeviceOpenFunction deviceOpen_ = nullptr;
};

}  // namespace kesora
