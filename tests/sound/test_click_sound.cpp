// The click: queued at once, replaced by the next click, and nothing at all
// for a missing file or a machine without an audio device. KESORA_TEST_AUDIO
// says where the sound goes: "pulse", a private PulseAudio server with a null
// sink that plays in real time; "alsa", no server and ALSA's default device
// writing into a file; "none", neither.
#include <QtTest>

#include <pulse/simple.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/sound/click_sound.hpp"
#include "tests/sound/wav_bytes.hpp"
#include "tests/support/null_sink_server.hpp"
#include "tests/support/standard_error_capture.hpp"

using namespace kesora;

namespace {

const std::string kShippedClick = KESORA_SOURCE_DIR "/resources/音１.wav";

// The two-second tone of the tests, 16-bit mono at 22050 Hz, as queued.
constexpr quint32 kToneRate = 22050;
constexpr quint32 kTwoSecondsOfTone = 2 * kToneRate * 2;

QByteArray Mode() { return qgetenv("KESORA_TEST_AUDIO"); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestClickSound : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    std::string longTone_, notWav_, missing_;

    testing::NullSinkServer server_{testing::NullSinkServer::Rewinds::Off};
    QString alsaRecording_;

    static bool withoutDevice() { return Mode() != "pulse"; }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        if (Mode() == "pulse") {
            QString failure;
            QVERIFY2(server_.start(&failure), qPrintable(failure));
        } else if (Mode() == "alsa") {
            // ALSA reads its setup when it first opens a device, so this
            // stands for the machine's own setup for the whole run.
            alsaRecording_ = folder_.filePath("alsa recording.raw");
            const QString setup = folder_.filePath("alsa.conf");
            QVERIFY(WriteFile(setup, "pcm.!default { type file slave.pcm { type null } file \"" +
                                         QFile::encodeName(alsaRecording_) + "\" format raw }\n"));
            qputenv("ALSA_CONFIG_PATH", QFile::encodeName(setup));
        }
        longTone_ = folder_.filePath("音 long tone.wav").toStdString();
        notWav_ = folder_.filePath("not a sound.wav").toStdString();
        missing_ = folder_.filePath("no such sound.wav").toStdString();
        QVERIFY(WriteFile(QString::fromStdString(longTone_), wav_bytes::ToneWav(2.0, kToneRate)));
        QVERIFY(WriteFile(QString::fromStdString(notWav_), "RIFF but nothing more"));
    }

    void shippedClickPlays() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        ClickSoundPlayer player;
        QVERIFY(player.play(kShippedClick));
        QVERIFY(player.hasDevice());
    }

    // The call comes back while its sound is still waiting to be played.
    void returnsWhileTheSoundPlays() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        QVERIFY(player.queuedBytes() > 0);
        QVERIFY(player.queuedBytes() <= kTwoSecondsOfTone);
    }

    void aSecondClickReplacesTheFirst() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        QVERIFY(player.play(longTone_));
        QVERIFY(player.queuedBytes() > kTwoSecondsOfTone / 2);
        QVERIFY(player.queuedBytes() <= kTwoSecondsOfTone);
    }

    void unplayableFilesPlayNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QString::fromStdString(missing_);
        QTest::newRow("not a WAV") << QString::fromStdString(notWav_);
        QTest::newRow("a folder") << folder_.path();
        QTest::newRow("empty path") << QString();
    }
    // The sound already playing goes on, and the player still works afterwards.
    void unplayableFilesPlayNothing() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        QFETCH(QString, file);
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        QVERIFY(!player.play(file.toStdString()));
        QVERIFY(player.queuedBytes() > 0);
        QVERIFY(player.play(kShippedClick));
    }

    // A file much larger than a click is refused before it is read: a valid
    // 100 MB WAV (sparse, so the test stays small on disk).
    void oversizedFilePlaysNothing() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        const QString big = folder_.filePath("big.wav");
        constexpr quint32 kDataBytes = 100 * 1000 * 1000;
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav_bytes::Header(kToneRate, kDataBytes));
        QVERIFY(file.resize(44 + kDataBytes));
        file.close();
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        const std::uint32_t queued = player.queuedBytes();
        QVERIFY(!player.play(big.toStdString()));
        // The sound already playing was left alone.
        QVERIFY(player.queuedBytes() > 0);
        QVERIFY(player.queuedBytes() <= queued);
    }

    // Small enough on disk, but far longer than a click: refused as well.
    void longSoundPlaysNothing() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        const QString longFile = folder_.filePath("ten seconds.wav");
        QFile file(longFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray wav = wav_bytes::ToneWav(10.0, kToneRate);
        QVERIFY(std::size_t(wav.size()) < kMaxClickFileBytes);
        file.write(wav);
        file.close();
        ClickSoundPlayer player;
        QVERIFY(!player.play(longFile.toStdString()));
        QCOMPARE(player.queuedBytes(), 0u);
    }

    // A FIFO (or a link to one) of the sound's name is never waited on; CTest
    // stops the test if it hangs.
    void fifoPlaysNothing() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        const QByteArray fifo = QFile::encodeName(folder_.filePath("音１.wav"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const QByteArray link = QFile::encodeName(folder_.filePath("link.wav"));
        QCOMPARE(::symlink(fifo.constData(), link.constData()), 0);
        ClickSoundPlayer player;
        QVERIFY(!player.play(fifo.toStdString()));
        QVERIFY(!player.play(link.toStdString()));
        QVERIFY(player.play(kShippedClick));
        QVERIFY(!player.play(fifo.toStdString()));
    }

    // The file is read once: clicks after the first (or after prepare) play
    // what was read then, even when the file has gone meanwhile.
    void fileIsReadOnce_data() {
        QTest::addColumn<bool>("prepareFirst");
        QTest::newRow("first click reads it") << false;
        QTest::newRow("prepare reads it") << true;
    }
    void fileIsReadOnce() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        QFETCH(bool, prepareFirst);
        const QString copy = folder_.filePath("copy of the click.wav");
        QFile::remove(copy);
        QVERIFY(QFile::copy(QString::fromStdString(kShippedClick), copy));
        ClickSoundPlayer player;
        if (prepareFirst) {
            player.prepare(copy.toStdString());
            QVERIFY(player.hasDevice());
            QCOMPARE(player.queuedBytes(), 0u);
        } else {
            QVERIFY(player.play(copy.toStdString()));
        }
        QVERIFY(QFile::remove(copy));
        QVERIFY(player.play(copy.toStdString()));
        QVERIFY(player.play(copy.toStdString()));
        QVERIFY(player.queuedBytes() > 0);
        // Another file is read when it is first asked for.
        QVERIFY(!player.play(missing_));
        QVERIFY(player.play(longTone_));
    }

    // The device stays open only around a sound: it closes once the click has
    // played and the next click opens it again, as often as it comes.
    void deviceClosesWhenSilentAndReopens() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        ClickSoundPlayer player(std::chrono::milliseconds(50));
        for (int click = 0; click < 3; ++click) {
            QVERIFY(player.play(kShippedClick));
            QVERIFY(player.hasDevice());
            QTRY_VERIFY(!player.hasDevice());
            QCOMPARE(player.queuedBytes(), 0u);
        }
        // Prepared ahead of the first click, the device does not stay open either.
        ClickSoundPlayer prepared(std::chrono::milliseconds(50));
        prepared.prepare(kShippedClick);
        QVERIFY(prepared.hasDevice());
        QTRY_VERIFY(!prepared.hasDevice());
        QVERIFY(prepared.play(kShippedClick));
    }

    // The device closes only after the sound has played out, never cutting it
    // short: a two-second tone keeps it open at least that long.
    void deviceStaysOpenWhileTheSoundPlays() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        ClickSoundPlayer player(std::chrono::milliseconds(0));
        QElapsedTimer sincePlay;
        sincePlay.start();
        QVERIFY(player.play(longTone_));
        QTRY_VERIFY_WITH_TIMEOUT(!player.hasDevice(), 20000);
        QVERIFY(sincePlay.elapsed() >= 2000);
    }

    void playClickSoundReportsWhetherItPlays() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        QCOMPARE(PlayClickSound(kShippedClick), 1);
        QCOMPARE(PlayClickSound(missing_), 0);
        QCOMPARE(PlayClickSound(kShippedClick), 1);
    }

    // What reaches the sink is the file's samples, unchanged: at the sink's
    // own format nothing is converted or mixed on the way.
    void serverHearsTheFileSampleForSample() {
        if (withoutDevice()) QSKIP("runs with a sound server");
        // Alone on the sink: anything mixed in would change the samples.
        QTRY_VERIFY_WITH_TIMEOUT(!ClickDeviceOpen(), 10000);
        QByteArray samples;
        quint32 noise = 12345;
        for (int i = 0; i < 2 * 44100 / 5; ++i) {  // a fifth of a second of stereo noise
            noise = noise * 1103515245 + 12345;
            wav_bytes::AppendLittleEndian(samples, (noise >> 16) & 0x3FFF, 2);
        }
        const QString noiseFile = folder_.filePath("noise.wav");
        QVERIFY(WriteFile(noiseFile, wav_bytes::Riff(wav_bytes::Chunk("fmt ", wav_bytes::FormatBody(1, 2, 44100, 16)) +
                                                     wav_bytes::Chunk("data", samples))));

        const pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 2};
        const QByteArray monitor = QByteArray(testing::NullSinkServer::kSink) + ".monitor";
        int error = 0;
        pa_simple* recorder = pa_simple_new(nullptr, "kesora test", PA_STREAM_RECORD, monitor.constData(), "monitor",
                                            &format, nullptr, nullptr, &error);
        QVERIFY(recorder != nullptr);
        ClickSoundPlayer player;
        const bool played = player.play(noiseFile.toStdString());
        QByteArray heard(44100 * 4, '\0');  // a second
        const bool recorded = pa_simple_read(recorder, heard.data(), size_t(heard.size()), &error) == 0;
        pa_simple_free(recorder);
        QVERIFY(played);
        QVERIFY(recorded);
        QVERIFY2(heard.contains(samples), "the sink did not hear the file's samples");
    }

    // Run separately with no server and ALSA's default device writing into a
    // file: the click plays there, sample for sample as in its file, in the
    // file's own format.
    void alsaPlaysTheFileWhenNoServerAnswers_data() {
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<QByteArray>("wav");
        const QByteArray eightBitStereo = QByteArray::fromHex("807f90706050ff00");
        QTest::newRow("8-bit stereo at 11025 Hz")
            << eightBitStereo
            << wav_bytes::Riff(wav_bytes::Chunk("fmt ", wav_bytes::FormatBody(1, 2, 11025, 8)) +
                               wav_bytes::Chunk("data", eightBitStereo));
        const QByteArray tone = wav_bytes::ToneSamples(0.1, kToneRate);
        QTest::newRow("16-bit mono at 22050 Hz") << tone << wav_bytes::ToneWav(0.1, kToneRate);
    }
    void alsaPlaysTheFileWhenNoServerAnswers() {
        if (Mode() != "alsa") QSKIP("runs with ALSA writing into a file and no sound server");
        QFETCH(QByteArray, samples);
        QFETCH(QByteArray, wav);
        const QString click = folder_.filePath("click for ALSA.wav");
        QVERIFY(WriteFile(click, wav));
        QFile::remove(alsaRecording_);
        {
            ClickSoundPlayer player(std::chrono::milliseconds(50));
            QVERIFY(player.play(click.toStdString()));
            QVERIFY(player.hasDevice());
            QTRY_VERIFY(!player.hasDevice());
        }
        QFile recording(alsaRecording_);
        QVERIFY(recording.open(QIODevice::ReadOnly));
        QCOMPARE(recording.readAll(), samples);
    }

    // Run separately with no server and an ALSA setup whose default device
    // cannot open: ALSA's complaints stay off the terminal.
    void terminalStaysQuietWithoutDevice() {
        if (Mode() != "none") QSKIP("runs without a sound server or a usable ALSA device");
        kesora::testing::StandardErrorCapture terminal;
        ClickSoundPlayer player;
        player.prepare(kShippedClick);
        const bool played = player.play(kShippedClick);
        const QByteArray written = terminal.text();
        QCOMPARE(written, QByteArray());
        QVERIFY(!played);
        QVERIFY(!player.hasDevice());
    }

    // Run separately without a server or a usable ALSA device.
    void noAudioDevicePlaysNothing() {
        if (Mode() != "none") QSKIP("runs without an audio device");
        ClickSoundPlayer player;
        QVERIFY(!player.play(kShippedClick));
        QVERIFY(!player.hasDevice());
        QCOMPARE(player.queuedBytes(), 0u);
        QCOMPARE(PlayClickSound(kShippedClick), 0);
        QCOMPARE(PlayClickSound(kShippedClick), 0);
    }
};

QTEST_APPLESS_MAIN(TestClickSound)
#include "test_click_sound.moc"
