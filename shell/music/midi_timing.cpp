/*
 * Parses a Standard MIDI File in one pass. ByteReader reads bounded big-endian and variable-length
 * fields, ReadTrack steps over every event of one track while collecting tempo changes and its
 * last tick, and MidiTiming::Parse checks the header, runs each MTrk chunk through ReadTrack and
 * turns the sorted tempo changes into spans. Each span holds a start tick, the milliseconds
 * elapsed there and a fixed rate in ms per tick, so a time lookup is a binary search plus one
 * multiply. Any malformed field makes Parse return nothing rather than a partial timing.
 */
#include "shell/music/midi_timing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "files/regular_file.hpp"

namespace kesora {

namespace {

constexpr std::int64_t kDefaultMicrosPerQuarter = 500'000;  // 120 beats a minute
// Far larger than any tune; keeps a damaged length field from reserving memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} * 1024 * 1024;

struct TempoChange {
    std::int64_t tick;
    std::int64_t microsPerQuarter;
};

class ByteReader {
public:
    // Reads forward only; byte(), bigEndian() and skip() check left() first, and take() is called
    // only after its callers have checked it.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t left() const { return bytes_.size() - pos_; }

    std::optional<std::uint32_t> byte() {
        if (atEnd()) return std::nullopt;
        return bytes_[pos_++];
    }
    std::optional<std::uint32_t> bigEndian(int count) {
        if (left() < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[pos_++];
        return value;
    }
    // MIDI's variable-length quantity: at most four bytes of seven bits.
    std::optional<std::uint32_t> variableLength() {
        // Example: bytes 0x81 0x00 give (1 << 7) | 0 = 128; a fourth byte with its top bit still
        // set yields nothing, so values stay within 28 bits.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b) return std::nullopt;
            value = (value << 7) | (*b & 0x7F);
            if ((*b & 0x80) == 0) return value;
        }
        return std::nullopt;
    }
    bool skip(std::size_t count) {
        if (left() < count) return false;
        pos_ += count;
        return true;
    }
    std::span<const std::uint8_t> take(std::size_t count) {
        const auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Program change (0xC_) and channel pressure (0xD_) carry one data byte; every other channel
// status carries two.
int DataBytesOfChannelMessage(std::uint32_t status) {
    const std::uint32_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Reads one track's events; returns the tick of its last event.
std::optional<std::int64_t> ReadTrack(std::span<const std::uint8_t> body, std::vector<TempoChange>& tempos) {
    ByteReader in(body);
    std::int64_t tick = 0;
    std::uint32_t runningStatus = 0;
    // Deltas accumulate across every event, so the returned tick is the absolute tick of the last
    // event read.
    while (!in.atEnd()) {
        const auto delta = in.variableLength();
        const auto first = in.byte();
        if (!delta || !first) return std::nullopt;
        tick += *delta;

        std::uint32_t status = *first;
        // A data byte in status position repeats the previous channel status; this byte is already
        // its first data byte, so only a second one, if any, remains to skip, and without an
        // earlier status the track is unreadable.
        if (status < 0x80) {
            if (runningStatus == 0) return std::nullopt;
            status = runningStatus;
            if (DataBytesOfChannelMessage(status) == 2 && !in.skip(1)) return std::nullopt;
            continue;
        }
        if (status < 0xF0) {
            // Only channel messages set running status; the system exclusive and meta events below
            // leave it as it is.
            runningStatus = status;
            if (!in.skip(static_cast<std::size_t>(DataBytesOfChannelMessage(status)))) return std::nullopt;
            continue;
        }
        // System exclusive events carry their own length, so their bytes are skipped whole.
        if (status == 0xF0 || status == 0xF7) {
            const auto length = in.variableLength();
            if (!length || !in.skip(*length)) return std::nullopt;
            continue;
        }
        // Any other system status, 0xF1 to 0xFE, makes the track unreadable.
        if (status != 0xFF) return std::nullopt;

        const auto type = in.byte();
        const auto length = in.variableLength();
        if (!type || !length || in.left() < *length) return std::nullopt;
        const auto data = in.take(*length);
        if (*type == 0x2F) break;  // end of track: anything after it is ignored
        if (*type == 0x51) {
            if (data.size() != 3) return std::nullopt;
            // Three big-endian bytes of microseconds per quarter note; for example 0x03 0xD0 0x90
            // gives 250000.
            const std::int64_t micros = (std::int64_t{data[0]} << 16) | (data[1] << 8) | data[2];
            // A zero tempo would make every later tick take no time.
            if (micros == 0) return std::nullopt;
            tempos.push_back({tick, micros});
        }
    }
    return tick;
}

}  // namespace

std::optional<MidiTiming> MidiTiming::Parse(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    const auto id = in.bigEndian(4);
    const auto headerLength = in.bigEndian(4);
    const auto format = in.bigEndian(2);
    const auto trackCount = in.bigEndian(2);
    const auto division = in.bigEndian(2);
    if (!id || !headerLength || !format || !trackCount || !division) return std::nullopt;
    // Only a six-byte header is accepted, so no extra header bytes need skipping before the
    // chunks.
    if (*id != 0x4D546864 /* "MThd" */ || *headerLength != 6 || *format > 2) return std::nullopt;
    // A negative division counts SMPTE frames, which the synthesiser cannot play.
    if (*division == 0 || (*division & 0x8000) != 0) return std::nullopt;

    std::vector<TempoChange> tempos;
    std::int64_t totalTicks = 0;
    // track counts only MTrk chunks, so the loop runs until trackCount of them are read; chunks
    // with other ids are stepped over without counting, and running out of bytes first ends the
    // parse with nothing.
    for (std::uint32_t track = 0; track < *trackCount;) {
        const auto chunkId = in.bigEndian(4);
        const auto chunkLength = in.bigEndian(4);
        if (!chunkLength || in.left() < *chunkLength) return std::nullopt;
        const auto body = in.take(*chunkLength);
        if (*chunkId != 0x4D54726B /* "MTrk" */) continue;  // other chunks are skipped
        const auto lastTick = ReadTrack(body, tempos);
        if (!lastTick) return std::nullopt;
        // Tracks share one clock, so the tune's length is that of its longest track.
        totalTicks = std::max(totalTicks, *lastTick);
        ++track;
    }

    // Tempo events of all tracks act on the one clock; at equal ticks the one
    // read last wins, as it does when the tracks are played.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    std::vector<TempoSpan> spans;
    // Example: division 480 and the default 500000 microseconds per quarter give 500 / 480, about
    // 1.0417 ms per tick.
    const auto msPerTick = [&](std::int64_t micros) { return static_cast<double>(micros) / 1000.0 / *division; };
    spans.push_back({0, 0.0, msPerTick(kDefaultMicrosPerQuarter)});
    for (const TempoChange& change : tempos) {
        TempoSpan& last = spans.back();
        // A change at the tick where the last span starts replaces its rate instead of adding an
        // empty span; at tick 0 this overrides the default.
        if (change.tick == last.startTick) {
            last.msPerTick = msPerTick(change.microsPerQuarter);
            continue;
        }
        // Example: at division 480, a change to 250000 at tick 960 starts a span at 960 × 1.0417 =
        // 1000 ms with 0.5208 ms per tick.
        const double startMs = last.startMs + static_cast<double>(change.tick - last.startTick) * last.msPerTick;
        spans.push_back({change.tick, startMs, msPerTick(change.microsPerQuarter)});
    }
    return MidiTiming(std::move(spans), totalTicks);
}

std::optional<std::string> MidiTiming::ReadBytes(const std::filesystem::path& path) {
    return ReadRegularFile(path, kMaxFileBytes);
}

std::optional<MidiTiming> MidiTiming::ReadFile(const std::filesystem::path& path) {
    const auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    // The string's chars are viewed in place as unsigned bytes.
    return Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

double MidiTiming::exactMsAtTick(std::int64_t tick) const {
    tick = std::max<std::int64_t>(tick, 0);
    // upper_bound finds the first span starting after the tick; the one before it holds the tick,
    // and it exists because the first span starts at tick 0 and tick is at least 0.
    const auto after = std::upper_bound(spans_.begin(), spans_.end(), tick,
                                        [](std::int64_t t, const TempoSpan& span) { return t < span.startTick; });
    const TempoSpan& span = *std::prev(after);
    // Continuing the example, tick 1440 lies in the span from 960: 1000 + 480 × 0.5208 = 1250 ms.
    return span.startMs + static_cast<double>(tick - span.startTick) * span.msPerTick;
}

std::int64_t MidiTiming::msAtTick(std::int64_t tick) const { return std::llround(exactMsAtTick(tick)); }

std::int64_t MidiTiming::lengthFrames(int sampleRate) const {
    // Example: an exact length of 1000.4 ms at 44100 Hz gives 44117.64, rounded to 44118 frames,
    // where working from lengthMs() would give 1000 ms and 44100.
    return std::llround(exactMsAtTick(totalTicks_) * sampleRate / 1000.0);
}

std::int64_t MidiTiming::tickAtMs(std::int64_t ms) const {
    ms = std::max<std::int64_t>(ms, 0);
    // Searching by start milliseconds works because startMs rises with startTick, every rate being
    // positive.
    const auto after = std::upper_bound(spans_.begin(), spans_.end(), static_cast<double>(ms),
                                        [](double t, const TempoSpan& span) { return t < span.startMs; });
    const TempoSpan& span = *std::prev(after);
    // The 1e-9 allowance keeps an exact tick time from rounding past its tick: 1250 ms in the
    // example span gives (1250 − 1000) / 0.5208 = 480 up to floating error, which ceil could
    // otherwise turn into 481.
    return span.startTick +
           static_cast<std::int64_t>(std::ceil((static_cast<double>(ms) - span.startMs) / span.msPerTick - 1e-9));
}

}  // namespace kesora
