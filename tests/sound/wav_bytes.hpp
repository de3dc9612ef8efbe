#pragma once
// WAV files built byte by byte for the tests, including broken ones.

#include <QByteArray>
#include <QtGlobal>

#include <cmath>
#include <optional>

namespace wav_bytes {

inline void AppendLittleEndian(QByteArray& to, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) to.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A chunk with its padding byte when the body is odd-sized; `claimedSize`
// puts another size in its header than the body has.
inline QByteArray Chunk(const char* id, const QByteArray& body, std::optional<quint32> claimedSize = std::nullopt) {
    QByteArray chunk(id, 4);
    AppendLittleEndian(chunk, claimedSize.value_or(static_cast<quint32>(body.size())), 4);
    chunk.append(body);
    if (body.size() % 2 == 1) chunk.append('\0');
    return chunk;
}

// The body of a "fmt " chunk: format code, channels, rate, bits.
inline QByteArray FormatBody(quint16 code, quint16 channels, quint32 rate, quint16 bits) {
    QByteArray body;
    AppendLittleEndian(body, code, 2);
    AppendLittleEndian(body, channels, 2);
    AppendLittleEndian(body, rate, 4);
    AppendLittleEndian(body, rate * channels * bits / 8, 4);
    AppendLittleEndian(body, static_cast<quint32>(channels * bits / 8), 2);
    AppendLittleEndian(body, bits, 2);
    return body;
}

// WAVE_FORMAT_EXTENSIBLE around `subformat` (1 PCM, 3 float).
inline QByteArray ExtensibleFormatBody(quint16 subformat, quint16 channels, quint32 rate, quint16 bits) {
    QByteArray body = FormatBody(0xFFFE, channels, rate, bits);
    AppendLittleEndian(body, 22, 2);    // extension size
    AppendLittleEndian(body, bits, 2);  // valid bits
    AppendLittleEndian(body, channels == 2 ? 3 : 4, 4);
    AppendLittleEndian(body, subformat, 2);
    body.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    return body;
}

inline QByteArray Riff(const QByteArray& chunks) {
    QByteArray wav("RIFF");
    AppendLittleEndian(wav, static_cast<quint32>(4 + chunks.size()), 4);
    return wav + "WAVE" + chunks;
}

// The 44-byte header of a 16-bit mono PCM file at `rate` with `dataBytes` of samples.
inline QByteArray Header(quint32 rate, quint32 dataBytes) {
    QByteArray wav("RIFF");
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVE" + Chunk("fmt ", FormatBody(1, 1, rate, 16)) + "data";
    AppendLittleEndian(wav, dataBytes, 4);
    return wav;
}

// The samples of a soft 440 Hz tone, 16-bit mono.
inline QByteArray ToneSamples(double seconds, quint32 rate) {
    const auto frames = static_cast<quint32>(seconds * rate);
    QByteArray samples;
    for (quint32 i = 0; i < frames; ++i) {
        const auto sample = static_cast<qint16>(3000 * std::sin(2 * M_PI * 440 * i / rate));
        AppendLittleEndian(samples, static_cast<quint16>(sample), 2);
    }
    return samples;
}

inline QByteArray ToneWav(double seconds, quint32 rate) {
    const QByteArray samples = ToneSamples(seconds, rate);
    return Header(rate, static_cast<quint32>(samples.size())) + samples;
}

}  // namespace wav_bytes
