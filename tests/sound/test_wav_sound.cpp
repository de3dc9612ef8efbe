// Reading the click's WAV samples: the layouts that play, as they are in the
// file, and every broken or unsupported file refused without reading past
// its end.
#include <QtTest>

#include "files/wav_sound.hpp"
#include "tests/sound/wav_bytes.hpp"

using namespace kesora;
using namespace wav_bytes;

namespace {
// Passed to ReadWavSound as the longest sound it accepts; at 100 Hz 8-bit mono that is 500 bytes,
// the limit the last rows of each table sit on.
constexpr int kMaxSeconds = 5;

// A "fmt " chunk with format code 1, plain PCM, unlike the 3 (float) and 0x11 (ADPCM) codes the
// refusal rows use.
QByteArray Pcm(quint16 channels, quint32 rate, quint16 bits) {
    return Chunk("fmt ", FormatBody(1, channels, rate, bits));
}
}  // namespace

// Table-driven checks of ReadWavSound on WAV files built in memory: each row is either read with
// the exact rate, channel count, sample width and sample bytes, or refused outright.
class TestWavSound : public QObject {
    Q_OBJECT
private slots:
    // Columns after the file matter only for readable rows; readsOrRefuses returns before fetching
    // them when the file is refused.
    void readsOrRefuses_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<uint>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("samples");

        // Four bytes: four frames of 8-bit mono or two of stereo; the eight 16-bit bytes are four
        // mono frames or two stereo ones.
        const QByteArray eight = QByteArray::fromHex("80ff0001");
        const QByteArray sixteen = QByteArray::fromHex("0100ff7f0080feff");
        QTest::newRow("8-bit mono") << Riff(Pcm(1, 8000, 8) + Chunk("data", eight)) << true << 8000u << 1 << 8 << eight;
        QTest::newRow("8-bit stereo") << Riff(Pcm(2, 11025, 8) + Chunk("data", eight)) << true << 11025u << 2 << 8
                                      << eight;
        QTest::newRow("16-bit mono") << Riff(Pcm(1, 44100, 16) + Chunk("data", sixteen)) << true << 44100u << 1 << 16
                                     << sixteen;
        QTest::newRow("16-bit stereo") << Riff(Pcm(2, 48000, 16) + Chunk("data", sixteen)) << true << 48000u << 2 << 16
                                       << sixteen;
        QTest::newRow("extensible PCM") << Riff(Chunk("fmt ", ExtensibleFormatBody(1, 2, 22050, 16)) +
                                                Chunk("data", sixteen))
                                        << true << 22050u << 2 << 16 << sixteen;
        // A three-byte chunk sits between fmt and data, so reaching the samples depends on
        // stepping past an odd-sized chunk correctly.
        QTest::newRow("odd-sized chunk before data")
            << Riff(Pcm(1, 8000, 8) + Chunk("LIST", "abc") + Chunk("data", eight)) << true << 8000u << 1 << 8 << eight;
        QTest::newRow("data before fmt") << Riff(Chunk("data", sixteen) + Pcm(1, 16000, 16)) << true << 16000u << 1
                                         << 16 << sixteen;
        // With 2-byte frames, nine data bytes hold four whole frames; the ninth byte is dropped
        // rather than refusing the file.
        QTest::newRow("odd byte after whole frames dropped")
            << Riff(Pcm(1, 8000, 16) + Chunk("data", sixteen + "\x01")) << true << 8000u << 1 << 16 << sixteen;
        // The data header claims 1000 bytes but only ten follow; with 4-byte stereo frames that is
        // two whole frames, so the trailing two bytes are cut.
        QTest::newRow("data overruns the file: the frames there")
            << Riff(Pcm(2, 8000, 16)) + "data" + QByteArray::fromHex("e8030000") + sixteen + "\x05\x06" << true << 8000u
            << 2 << 16 << sixteen;
        // The RIFF size claims only the WAVE tag, yet the chunks after it are still read.
        QTest::newRow("RIFF size smaller than the file")
            << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12) + Pcm(1, 8000, 8) + Chunk("data", eight) << true << 8000u << 1
            << 8 << eight;
        // 100 Hz times kMaxSeconds gives 500 one-byte frames, exactly five seconds; one more byte
        // is refused below.
        QTest::newRow("exactly the longest sound")
            << Riff(Pcm(1, 100, 8) + Chunk("data", QByteArray(100 * kMaxSeconds, '\x80'))) << true << 100u << 1 << 8
            << QByteArray(100 * kMaxSeconds, '\x80');

        const QByteArray refused;
        auto refuse = [&](const char* name, const QByteArray& file) {
            QTest::newRow(name) << file << false << 0u << 0 << 0 << refused;
        };
        refuse("empty", QByteArray());
        refuse("RIFF header only", QByteArray("RIFF\x24\x00\x00\x00WAVE", 12));
        refuse("not RIFF", "RIFX" + Riff(Pcm(1, 8000, 8) + Chunk("data", eight)).mid(4));
        refuse("not WAVE", Riff(Pcm(1, 8000, 8) + Chunk("data", eight)).replace(8, 4, "AVI "));
        // Eight bytes of chunk header plus ten of the sixteen-byte body, so the format fields end
        // mid-way.
        refuse("truncated fmt header", Riff(Pcm(1, 8000, 16).left(8 + 10)));
        refuse("fmt chunk overruns the file", Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 8), 40)));
        // Fourteen bytes stop before the bits-per-sample field.
        refuse("fmt chunk too short", Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 8).left(14)) + Chunk("data", eight)));
        refuse("no data chunk", Riff(Pcm(1, 8000, 8)));
        refuse("no fmt chunk", Riff(Chunk("data", eight)));
        refuse("empty data", Riff(Pcm(1, 8000, 8) + Chunk("data", QByteArray())));
        // A 16-bit stereo frame is four bytes, so three bytes hold no frame at all.
        refuse("less than a frame", Riff(Pcm(2, 8000, 16) + Chunk("data", "\x01\x02\x03")));
        refuse("zero channels", Riff(Chunk("fmt ", FormatBody(1, 0, 8000, 8)) + Chunk("data", eight)));
        refuse("three channels", Riff(Pcm(3, 8000, 8) + Chunk("data", QByteArray(6, '\x80'))));
        refuse("zero rate", Riff(Pcm(1, 0, 8) + Chunk("data", eight)));
        refuse("float samples", Riff(Chunk("fmt ", FormatBody(3, 1, 8000, 32)) + Chunk("data", sixteen)));
        refuse("24-bit PCM", Riff(Pcm(1, 8000, 24) + Chunk("data", QByteArray(6, '\0'))));
        refuse("extensible float", Riff(Chunk("fmt ", ExtensibleFormatBody(3, 1, 8000, 32)) + Chunk("data", sixteen)));
        refuse("extensible cut short",
               Riff(Chunk("fmt ", ExtensibleFormatBody(1, 1, 8000, 16).left(30)) + Chunk("data", sixteen)));
        refuse("compressed (IMA ADPCM)", Riff(Chunk("fmt ", FormatBody(0x11, 1, 8000, 4)) + Chunk("data", eight)));
        // Bytes 12 and 13 of the format body are the block align; 2 does not match the 4-byte
        // stereo 16-bit frame.
        refuse("block size not a frame",
               Riff(Chunk("fmt ", FormatBody(1, 2, 8000, 16).replace(12, 2, QByteArray("\x02\x00", 2))) +
                    Chunk("data", sixteen)));
        // A size of 0xFFFFFFFF must not wrap the reader's position back into the file.
        refuse("unknown chunk claiming past the end",
               Riff(Pcm(1, 8000, 8) + Chunk("LIST", "ab", 0xFFFFFFFF) + Chunk("data", eight)));
        refuse("longer than the longest sound",
               Riff(Pcm(1, 100, 8) + Chunk("data", QByteArray(100 * kMaxSeconds + 1, '\x80'))));
    }
    void readsOrRefuses() {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        // The explicit length keeps any zero bytes inside the file in the view.
        const std::optional<WavSound> sound =
            ReadWavSound(std::string_view(file.constData(), file.size()), kMaxSeconds);
        QCOMPARE(sound.has_value(), readable);
        if (!sound) return;
        QFETCH(uint, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(QByteArray, samples);
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->bitsPerSample, bits);
        // The samples come back as unsigned bytes, so they are viewed as chars to compare with the
        // expected QByteArray.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sound->samples.data()), qsizetype(sound->samples.size())),
                 samples);
    }

    // Every cut of a good file is read safely: refused, or the whole frames it still holds.
    void everyTruncationIsSafe() {
        // About 80 16-bit mono samples behind an extensible fmt and an odd LIST chunk.
        const QByteArray samples = ToneSamples(0.01, 8000);
        const QByteArray file =
            Riff(Chunk("fmt ", ExtensibleFormatBody(1, 1, 8000, 16)) + Chunk("LIST", "odd") + Chunk("data", samples));
        // The data chunk is last, so its samples end the file.
        const qsizetype dataStart = file.size() - samples.size();
        // Every prefix from empty to the whole file, inclusive.
        for (qsizetype length = 0; length <= file.size(); ++length) {
            const std::optional<WavSound> sound = ReadWavSound(std::string_view(file.constData(), length), kMaxSeconds);
            // A cut five bytes into the samples keeps 5 / 2 * 2 = 4 bytes, two frames; any cut
            // before the samples gives zero and must be refused.
            const qsizetype wholeFrames = std::max<qsizetype>(length - dataStart, 0) / 2 * 2;
            QCOMPARE(sound.has_value(), wholeFrames > 0);
            if (sound) {
                QCOMPARE(qsizetype(sound->samples.size()), wholeFrames);
                // The frames kept are the leading bytes of the samples, unchanged.
                QVERIFY(std::equal(sound->samples.begin(), sound->samples.end(), samples.begin(),
                                   [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
            }
        }
    }
};

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TestWavSound)
#include "test_wav_sound.moc"
