// Random bytes into the click's WAV reader: it must never read past the
// input, and what it gives must be whole frames taken from the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/wav_sound.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr int kMaxSeconds = 5;
    const auto sound = kesora::ReadWavSound(bytes, kMaxSeconds);
    if (!sound) return 0;
    const std::string_view samples(reinterpret_cast<const char*>(sound->samples.data()), sound->samples.size());
    const bool sane = (sound->channels == 1 || sound->channels == 2) &&
                      (sound->bitsPerSample == 8 || sound->bitsPerSample == 16) && sound->sampleRate > 0 &&
                      !samples.empty() && samples.size() % sound->frameBytes() == 0 &&
                      sound->frames() <= std::uint64_t{sound->sampleRate} * kMaxSeconds &&
                      bytes.find(samples) != std::string_view::npos;
    if (!sane) std::abort();
    return 0;
}
