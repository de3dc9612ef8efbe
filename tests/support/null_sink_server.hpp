#pragma once
// A private PulseAudio server with one null sink, started for a test and
// killed with it: the program's sound goes there on any machine, sound card
// or not, and what reached the sink can be recorded from its monitor
// (`sink() + ".monitor"`). While it runs, PULSE_SERVER names it.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace kesora::testing {

class NullSinkServer {
public:
    static constexpr char kSink[] = "kesora_test";

    // Without rewinds the sink never takes back what it has mixed ahead, so
    // that a sound shorter than the sink's lead still reaches the monitor;
    // with them a stopped sound goes silent at once.
    enum class Rewinds { On, Off };
    explicit NullSinkServer(Rewinds rewinds = Rewinds::On) : rewinds_(rewinds) {}

    ~NullSinkServer() {
        server_.kill();
        server_.waitForFinished();
    }

    // False, with the reason, when the server does not come up.
    bool start(QString* failure) {
        const QString program = QStandardPaths::findExecutable("pulseaudio");
        if (program.isEmpty())
            return fail(failure, "pulseaudio is not installed (scripts/install-deps.sh installs it)");
        if (!folder_.isValid()) return fail(failure, "no temporary folder for the server");
        address_ = "unix:" + QFile::encodeName(folder_.filePath("native"));
        QFile config(folder_.filePath("server.pa"));
        if (!config.open(QIODevice::WriteOnly)) return fail(failure, "cannot write the server's configuration");
        config.write("load-module module-null-sink sink_name=" + QByteArray(kSink) +
                     (rewinds_ == Rewinds::Off ? " norewinds=1" : "") + "\nset-default-sink " + kSink +
                     "\nload-module module-native-protocol-unix auth-anonymous=1 socket=" +
                     QFile::encodeName(folder_.filePath("native")) + "\n");
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        server_.setProcessEnvironment(environment);
        server_.setProgram(program);
        server_.setArguments({"-n", "-F", config.fileName(), "--daemonize=no", "--exit-idle-time=-1",
                              "--use-pid-file=no", "--log-target=stderr"});
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start();
        if (!server_.waitForStarted()) return fail(failure, "pulseaudio does not start");
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(folder_.filePath("native")); }, 10000)) {
            return fail(failure, "pulseaudio does not open its socket");
        }
        use();
        return true;
    }

    // Points PULSE_SERVER at this server again, after a test pointed it elsewhere.
    void use() const { qputenv("PULSE_SERVER", address_); }
    QByteArray address() const { return address_; }
    const char* sink() const { return kSink; }

private:
    static bool fail(QString* failure, const char* reason) {
        if (failure) *failure = QString::fromUtf8(reason);
        return false;
    }

    Rewinds rewinds_;
    QTemporaryDir folder_;
    QProcess server_;
    QByteArray address_;
};

}  // namespace kesora::testing
