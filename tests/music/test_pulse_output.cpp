// The music device sounding through a real PulseAudio server: a private
// server with a null sink is started for the test, and what reaches the sink
// is recorded from its monitor.
#include <QtTest>

#include <pulse/simple.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "shell/music/pulse_output.hpp"
#include "shell/music/sequencer_channel.hpp"
#include "shell/music/tune_cursor.hpp"
#include "tests/music/midi_bytes.hpp"
#include "tests/music/sequencer_options.hpp"
#include "tests/support/null_sink_server.hpp"
#include "tests/support/standard_error_capture.hpp"

using namespace kesora;
using kesora::testing::StandardErrorCapture;

namespace {

// Loudest sample heard on the sink's monitor over this much time.
float RecordPeak(int milliseconds) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kTuneSampleRate, 2};
    const QByteArray monitor = QByteArray(testing::NullSinkServer::kSink) + ".monitor";
    int error = 0;
    pa_simple* recorder = pa_simple_new(nullptr, "kesora test", PA_STREAM_RECORD, monitor.constData(), "monitor",
                                        &format, nullptr, nullptr, &error);
    if (recorder == nullptr) return -1.0f;
    float peak = 0.0f;
    std::array<float, 2 * 441> block{};
    for (int read = 0; read < milliseconds; read += 10) {
        if (pa_simple_read(recorder, block.data(), sizeof block, &error) < 0) break;
        for (float sample : block) peak = std::max(peak, std::fabs(sample));
    }
    pa_simple_free(recorder);
    return peak;
}

}  // namespace

class TestPulseOutput : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    testing::NullSinkServer server_;
    QString tune_;

    void useServer(const QByteArray& address) { qputenv("PULSE_SERVER", address); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        tune_ = folder_.filePath("two seconds.mid");
        QVERIFY(midi_bytes::WriteFile(tune_, midi_bytes::TwoSecondTune()));
        QString failure;
        QVERIFY2(server_.start(&failure), qPrintable(failure));
    }
    void init() { server_.use(); }

    // The rendered tune reaches the sink; a stop silences it at once, and
    // play goes on.
    void soundReachesTheServerAndStopSilencesIt() {
        SequencerChannel device(testing::DeviceOutput());
        QCOMPARE(
            device.send("open " + QFile::encodeName(tune_).toStdString() + " type sequencer alias midifile").result,
            0u);
        QCOMPARE(RecordPeak(300), 0.0f);  // nothing plays yet: silence, not noise
        QCOMPARE(device.send("play midifile").result, 0u);
        QVERIFY2(RecordPeak(1000) > 0.05f, "the tune is not heard on the sink");
        QCOMPARE(device.send("stop midifile ").result, 0u);
        QCOMPARE(RecordPeak(500), 0.0f);
        QCOMPARE(device.send("play midifile").result, 0u);
        QVERIFY2(RecordPeak(500) > 0.05f, "the tune does not go on after a stop");
    }

    // The tune moves on by itself, with nobody rendering; closing while it
    // plays ends the sound thread cleanly.
    void deviceTunePlaysInRealTime() {
        SequencerChannel device(testing::DeviceOutput());
        const std::string alias = " type sequencer alias midifile";
        QCOMPARE(device.send("open " + QFile::encodeName(tune_).toStdString() + alias).result, 0u);
        QCOMPARE(device.send("play midifile").result, 0u);
        QTRY_VERIFY_WITH_TIMEOUT(std::stoll(device.send("status midifile position").text) >= 500, 5000);
        QCOMPARE(device.send("status midifile mode").text, std::string("playing"));
        QCOMPARE(device.send("close midifile").result, 0u);
    }

    void noServer_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("no such socket") << QByteArray("unix:/nonexistent/kesora/native");
        QTest::newRow("a file, not a server") << QByteArray("unix:") + QFile::encodeName(tune_);
    }
    void noServer() {
        QFETCH(QByteArray, address);
        useServer(address);
        TuneCursor cursor(std::make_shared<TuneSamples>(100, kTuneSampleRate));
        QVERIFY(!PulseOutput::Connect(cursor, kTuneSampleRate));

        // Without a server the device still answers every command, and
        // trying the other outputs leaves nothing on the terminal.
        StandardErrorCapture terminal;
        {
            SequencerChannel device(testing::DeviceOutput());
            QCOMPARE(
                device.send("open " + QFile::encodeName(tune_).toStdString() + " type sequencer alias midifile").result,
                0u);
            QCOMPARE(device.send("play midifile").result, 0u);
            QCOMPARE(device.send("status midifile length").text, std::string("2000"));
            QCOMPARE(device.send("close midifile").result, 0u);
        }
        QCOMPARE(terminal.text(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestPulseOutput)
#include "test_pulse_output.moc"
