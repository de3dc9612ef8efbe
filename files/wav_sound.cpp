#include "files/wav_sound.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace kesora {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The GUID of KSDATAFORMAT_SUBTYPE_PCM after its first two bytes, which
// repeat the plain format code.
constexpr std::array<std::uint8_t, 14> kSubformatGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

struct Format {
    std::uint32_t sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

// The "fmt " chunk's body; nothing for a layout this reader does not play.
std::optional<Format> ReadFormat(std::string_view body) {
    if (body.size() < 16) return std::nullopt;
    std::uint16_t code = static_cast<std::uint16_t>(LittleEndian(body, 0, 2));
    const auto channels = static_cast<int>(LittleEndian(body, 2, 2));
    const std::uint32_t rate = LittleEndian(body, 4, 4);
    const auto blockAlign = static_cast<int>(LittleEndian(body, 12, 2));
    const auto bits = static_cast<int>(LittleEndian(body, 14, 2));
    if (code == kFormatExtensible) {
        // cbSize, valid bits, channel mask, then the subformat GUID.
        if (body.size() < 40 || LittleEndian(body, 16, 2) < 22) return std::nullopt;
        const auto validBits = static_cast<int>(LittleEndian(body, 18, 2));
        if (validBits != 0 && validBits != bits) return std::nullopt;
        if (std::memcmp(body.data() + 26, kSubformatGuidTail.data(), kSubformatGuidTail.size()) != 0) {
            return std::nullopt;
        }
        code = static_cast<std::uint16_t>(LittleEndian(body, 24, 2));
    }
    if (code != kFormatPcm) return std::nullopt;
    if (channels != 1 && channels != 2) return std::nullopt;
    if (bits != 8 && bits != 16) return std::nullopt;
    if (rate == 0 || blockAlign != channels * bits / 8) return std::nullopt;
    return Format{rate, channels, bits};
}

}  // namespace

std::optional<WavSound> ReadWavSound(std::string_view bytes, int maxSeconds) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    // The RIFF size is not trusted: the chunks are read up to the file's end.
    std::optional<Format> format;
    std::optional<std::string_view> data;
    bool formatSeen = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8 && !(formatSeen && data)) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        at += 8;
        const std::size_t left = bytes.size() - at;
        if (id == "data" && !data) {
            data = bytes.substr(at, std::min<std::size_t>(size, left));
        } else if (id == "fmt " && !formatSeen) {
            if (size > left) return std::nullopt;
            formatSeen = true;
            format = ReadFormat(bytes.substr(at, size));
            if (!format) return std::nullopt;
        }
        // Chunks are padded to an even length.
        const std::uint64_t next = std::uint64_t{size} + (size & 1U);
        if (next >= left) break;
        at += static_cast<std::size_t>(next);
    }
    if (!format || !data) return std::nullopt;

    WavSound sound;
    sound.sampleRate = format->sampleRate;
    sound.channels = format->channels;
    sound.bitsPerSample = format->bitsPerSample;
    const std::size_t frames = data->size() / sound.frameBytes();
    if (frames == 0 || frames > std::uint64_t{sound.sampleRate} * static_cast<std::uint64_t>(maxSeconds)) {
        return std::nullopt;
    }
    sound.samples.assign(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(frames * sound.frameBytes()));
    return sound;
}

}  // namespace kesora
