#include "shell/music/tune_stream.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kesora {

namespace {

constexpr std::string_view kMagic = "KESTUNE1";

template <typename Value>
void Put(std::string& to, Value value) {
    char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    to.append(bytes, sizeof(Value));
}

template <typename Value>
Value Take(const char*& from) {
    Value value;
    std::memcpy(&value, from, sizeof(Value));
    from += sizeof(Value);
    return value;
}

}  // namespace

std::string TuneStreamHeader::encode() const {
    std::string bytes(kMagic);
    Put(bytes, sampleRate);
    Put(bytes, channels);
    Put(bytes, frameCount);
    Put(bytes, static_cast<std::uint32_t>(soundFont.size()));
    return bytes + soundFont;
}

std::optional<TuneStreamHeader> TuneStreamHeader::DecodeFixed(std::span<const char, kFixedBytes> bytes) {
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
    const char* from = bytes.data() + kMagic.size();
    TuneStreamHeader header;
    header.sampleRate = Take<std::uint32_t>(from);
    header.channels = Take<std::uint32_t>(from);
    header.frameCount = Take<std::int64_t>(from);
    const auto soundFontLength = Take<std::uint32_t>(from);
    if (soundFontLength > kLongestSoundFont) return std::nullopt;
    header.soundFont.assign(soundFontLength, ' ');
    return header;
}

}  // namespace kesora
