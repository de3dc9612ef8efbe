/*
 * Builds MIDI byte vectors from nested helpers. An Event holds a delta and its message; Track
 * writes each delta as a variable-length quantity before its message and wraps the result in an
 * MTrk chunk. File puts an MThd header before the given chunks; the header's track count is the
 * number of chunks unless declaredTracks overrides it, so a test can build a header that disagrees
 * with its chunks. The tune builders are built on File, and WriteFile puts any result on disk.
 */
#pragma once
// Builds small Standard MIDI Files byte by byte for the music tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace midi_bytes {

using Bytes = std::vector<std::uint8_t>;

// Seven bits per byte, most significant group first, with 0x80 set on every byte except the last;
// for example 480 = 3 × 128 + 96 gives {0x83, 0x60}, and 0 gives {0x00}.
inline Bytes VariableLength(std::uint32_t value) {
    Bytes groups{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) groups.insert(groups.begin(), static_cast<std::uint8_t>((value & 0x7F) | 0x80));
    return groups;
}

inline void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Only the low count bytes of value are written, most significant first; for example 500000 with a
// count of 3 gives {0x07, 0xA1, 0x20}.
inline Bytes BigEndian(std::uint32_t value, int count) {
    Bytes bytes;
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

// One event: its delta time in ticks and its bytes after the delta.
struct Event {
    std::uint32_t delta;
    Bytes message;
};

// A set-tempo meta event: FF 51, a length of 3, then the microseconds per quarter note.
inline Bytes Tempo(std::uint32_t microsPerQuarter) {
    Bytes message{0xFF, 0x51, 0x03};
    Append(message, BigEndian(microsPerQuarter, 3));
    return message;
}
// Both are on channel 0; a note on has velocity 90 and a note off has velocity 0.
inline Bytes NoteOn(std::uint8_t key) { return {0x90, key, 90}; }
inline Bytes NoteOff(std::uint8_t key) { return {0x80, key, 0}; }
inline Bytes EndOfTrack() { return {0xFF, 0x2F, 0x00}; }

// The id must be a four-letter literal, and its terminating null is left out; the body's size
// follows it as four big-endian bytes.
inline Bytes Chunk(const char (&id)[5], const Bytes& body) {
    Bytes chunk(id, id + 4);
    Append(chunk, BigEndian(static_cast<std::uint32_t>(body.size()), 4));
    Append(chunk, body);
    return chunk;
}

inline Bytes Track(std::initializer_list<Event> events) {
    Bytes body;
    for (const Event& event : events) {
        Append(body, VariableLength(event.delta));
        Append(body, event.message);
    }
    return Chunk("MTrk", body);
}

inline Bytes Header(std::uint16_t format, std::uint16_t tracks, std::uint16_t division) {
    Bytes body;
    Append(body, BigEndian(format, 2));
    Append(body, BigEndian(tracks, 2));
    Append(body, BigEndian(division, 2));
    return Chunk("MThd", body);
}

// A negative declaredTracks uses the number of chunks. Either count is cut to 16 bits in the
// header.
inline Bytes File(std::uint16_t format, std::uint16_t division, std::initializer_list<Bytes> chunks,
                  int declaredTracks = -1) {
    Bytes file =
        Header(format, static_cast<std::uint16_t>(declaredTracks >= 0 ? declaredTracks : chunks.size()), division);
    for (const Bytes& chunk : chunks) Append(file, chunk);
    return file;
}

// A two-second tune at 120 beats a minute: four quarter notes, 1920 ticks.
inline Bytes TwoSecondTune() {
    // At 480 ticks a quarter and 500000 µs a quarter, each 480-tick note lasts 0.5 s, so four
    // notes last 2 s; {0xC0, 0} selects program 0 on channel 0.
    return File(0, 480,
                {Track({{0, Tempo(500'000)},
                        {0, {0xC0, 0}},
                        {0, NoteOn(60)},
                        {480, NoteOff(60)},
                        {0, NoteOn(64)},
                        {480, NoteOff(64)},
                        {0, NoteOn(67)},
                        {480, NoteOff(67)},
                        {0, NoteOn(72)},
                        {480, NoteOff(72)},
                        {0, EndOfTrack()}})});
}

// Four quarter notes of 480 ticks at this tempo.
inline Bytes FourQuartersAtTempo(std::uint32_t microsPerQuarter) {
    // One note held for 1920 ticks, four quarters, so the tune lasts four times microsPerQuarter.
    return File(0, 480,
                {Track({{0, Tempo(microsPerQuarter)}, {0, NoteOn(60)}, {1920, NoteOff(60)}, {0, EndOfTrack()}})});
}

// Four quarter notes lasting this many milliseconds in all.
inline Bytes TuneOfLength(std::uint32_t milliseconds) { return FourQuartersAtTempo(milliseconds * 250); }

inline QByteArray ToQByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline bool WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written; opening in WriteOnly mode truncates
    // an existing file.
    return file.open(QIODevice::WriteOnly) && file.write(ToQByteArray(bytes)) == static_cast<qint64>(bytes.size());
}

}  // namespace midi_bytes
