#pragma once
// The samples of a WAV file, taken as they are so that the sound plays at
// the file's own rate and channel count. Only what a short click needs is
// read: uncompressed PCM, 8-bit unsigned or 16-bit signed little-endian,
// mono or stereo.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kesora {

struct WavSound {
    std::uint32_t sampleRate = 0;
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    // Whole frames only, interleaved as in the file.
    std::vector<std::uint8_t> samples;

    std::size_t frameBytes() const { return static_cast<std::size_t>(channels) * (bitsPerSample / 8); }
    std::size_t frames() const { return samples.size() / frameBytes(); }
    std::uint64_t bytesPerSecond() const { return std::uint64_t{sampleRate} * frameBytes(); }
};

// The sound in a WAV file's bytes; nothing when they are not a WAV file of
// that kind, hold no whole frame, or play longer than `maxSeconds`. Chunks
// other than "fmt " and "data" are skipped. A data chunk that claims more
// bytes than the file holds gives the frames that are there, as a copy cut
// short in a download would.
std::optional<WavSound> ReadWavSound(std::string_view bytes, int maxSeconds);

}  // namespace kesora
