// The click: queued at once through SDL, replaced by the next click, and
// nothing at all for a missing file or a machine without an audio device.
// Runs with SDL's dummy driver, which plays queued sound in real time.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>

#include "shell/sound/click_sound.hpp"
#include "tests/support/standard_error_capture.hpp"

using namespace kesora;

namespace {

const std::string kShippedClick = KESORA_SOURCE_DIR "/resources/音１.wav";

void AppendLittleEndian(QByteArray& to, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) to.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The 44-byte header of a 16-bit mono PCM file at `rate` with `dataBytes` of samples.
QByteArray WavHeader(quint32 rate, quint32 dataBytes) {
    QByteArray wav("RIFF");
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav.append("WAVEfmt ");
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, 1, 2);  // PCM
    AppendLittleEndian(wav, 1, 2);  // mono
    AppendLittleEndian(wav, rate, 4);
    AppendLittleEndian(wav, rate * 2, 4);
    AppendLittleEndian(wav, 2, 2);
    AppendLittleEndian(wav, 16, 2);
    wav.append("data");
    AppendLittleEndian(wav, dataBytes, 4);
    return wav;
}

// A soft 440 Hz tone, 16-bit mono at 22050 Hz, so playing it needs conversion.
QByteArray ToneWav(double seconds) {
    constexpr quint32 kRate = 22050;
    const auto frames = static_cast<quint32>(seconds * kRate);
    QByteArray wav = WavHeader(kRate, frames * 2);
    for (quint32 i = 0; i < frames; ++i) {
        const auto sample = static_cast<qint16>(3000 * std::sin(2 * M_PI * 440 * i / kRate));
        AppendLittleEndian(wav, static_cast<quint16>(sample), 2);
    }
    return wav;
}

// Bytes of the two-second tone once converted for the device: 44100 Hz, stereo, 16-bit.
constexpr quint32 kTwoSecondsOnDevice = 2 * 44100 * 2 * 2;

}  // namespace

class TestClickSound : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    std::string longTone_, notWav_, missing_;

    static bool withoutDevice() { return qgetenv("SDL_AUDIODRIVER") != "dummy"; }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        longTone_ = folder_.filePath("音 long tone.wav").toStdString();
        notWav_ = folder_.filePath("not a sound.wav").toStdString();
        missing_ = folder_.filePath("no such sound.wav").toStdString();
        QFile tone(QString::fromStdString(longTone_));
        QVERIFY(tone.open(QIODevice::WriteOnly));
        tone.write(ToneWav(2.0));
        QFile text(QString::fromStdString(notWav_));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("RIFF but nothing more");
    }

    void shippedClickPlays() {
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        ClickSoundPlayer player;
        QVERIFY(player.play(kShippedClick));
        QVERIFY(player.hasDevice());
    }

    // The call comes back while its sound is still waiting to be played.
    void returnsWhileTheSoundPlays() {
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        QVERIFY(player.queuedBytes() > 0);
        QVERIFY(player.queuedBytes() <= kTwoSecondsOnDevice);
    }

    void aSecondClickReplacesTheFirst() {
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        ClickSoundPlayer player;
        QVERIFY(player.play(longTone_));
        QVERIFY(player.play(longTone_));
        QVERIFY(player.queuedBytes() > kTwoSecondsOnDevice / 2);
        QVERIFY(player.queuedBytes() <= kTwoSecondsOnDevice);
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        const QString big = folder_.filePath("big.wav");
        constexpr quint32 kDataBytes = 100 * 1000 * 1000;
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WavHeader(22050, kDataBytes));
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        const QString longFile = folder_.filePath("ten seconds.wav");
        QFile file(longFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray wav = ToneWav(10.0);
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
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

    // (Before the tests of the run's own player: SDL's dummy driver opens one
    // device at a time, and that player keeps its device open for a while.)
    // The device stays open only around a sound: it closes once the click has
    // played and the next click opens it again, as often as it comes.
    void deviceClosesWhenSilentAndReopens() {
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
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
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        ClickSoundPlayer player(std::chrono::milliseconds(0));
        QElapsedTimer sincePlay;
        sincePlay.start();
        QVERIFY(player.play(longTone_));
        QTRY_VERIFY_WITH_TIMEOUT(!player.hasDevice(), 20000);
        QVERIFY(sincePlay.elapsed() >= 2000);
    }

    void playClickSoundReportsWhetherItPlays() {
        if (withoutDevice()) QSKIP("runs with SDL's dummy audio driver");
        QCOMPARE(PlayClickSound(kShippedClick), 1);
        QCOMPARE(PlayClickSound(missing_), 0);
        QCOMPARE(PlayClickSound(kShippedClick), 1);
    }

    // Run separately with SDL on ALSA and an ALSA setup whose default device
    // cannot open: ALSA's complaints stay off the terminal.
    void terminalStaysQuietWithoutDevice() {
        if (qgetenv("SDL_AUDIODRIVER") != "alsa") QSKIP("runs with SDL on ALSA without a usable device");
        kesora::testing::StandardErrorCapture terminal;
        ClickSoundPlayer player;
        player.prepare(kShippedClick);
        const bool played = player.play(kShippedClick);
        const QByteArray written = terminal.text();
        QCOMPARE(written, QByteArray());
        QVERIFY(!played);
        QVERIFY(!player.hasDevice());
    }

    // Run separately with an audio driver that does not exist.
    void noAudioDevicePlaysNothing() {
        if (!withoutDevice()) QSKIP("runs without an audio device");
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
