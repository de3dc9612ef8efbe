#pragma once
// What the tune renderer program writes to its standard output: a header,
// then the interleaved 16-bit frames of one pass, in this machine's byte
// order, as they are rendered. Both ends are built together and run on the
// same machine, so nothing is converted.
//
//   8 bytes   "KESTUNE1"
//   4 bytes   sample rate            (uint32)
//   4 bytes   channels               (uint32)
//   8 bytes   frames of the pass     (int64)
//   4 bytes   soundfont path length  (uint32, 0 without a soundfont)
//   n bytes   soundfont path

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kesora {

struct TuneStreamHeader {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::int64_t frameCount = 0;
    std::string soundFont;

    // The bytes up to the soundfont path's length, which say how many follow.
    static constexpr std::size_t kFixedBytes = 28;
    // Longer than any path the system opens: more is not a header.
    static constexpr std::uint32_t kLongestSoundFont = 4096;

    std::string encode() const;
    // The header from its fixed part, the soundfont path still to come (its
    // length is soundFont.size(), filled with blanks); nothing when the bytes
    // are not a header.
    static std::optional<TuneStreamHeader> DecodeFixed(std::span<const char, kFixedBytes> bytes);
};

}  // namespace kesora
