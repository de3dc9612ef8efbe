#pragma once
// A home folder of the test's own: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME
// point into a fresh temporary folder while it lives, so the program finds
// its user folders there and no real user's files are read or written. The
// variables are set, not faked, so the lookups under test run as they do for
// a user.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <optional>

namespace kesora::testing {

class ScratchHome {
public:
    ScratchHome() {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            if (qEnvironmentVariableIsSet(kVariables[i])) saved_[i] = qgetenv(kVariables[i]);
        QDir().mkpath(home());
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("data")));
    }
    ~ScratchHome() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (saved_[i]) qputenv(kVariables[i], *saved_[i]);
            else qunsetenv(kVariables[i]);
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    QString root() const { return root_.path(); }
    QString home() const { return root_.filePath("home"); }
    QString configFolder() const { return root_.filePath("config/kesora"); }
    QString dataFolder() const { return root_.filePath("data/kesora"); }
    QString locationFile() const { return root_.filePath("config/kesora/database.dat"); }

    // "database.dat" in the configuration folder, as the folder window writes it.
    void writeLocation(const QByteArray& line) const {
        QDir().mkpath(configFolder());
        QFile file(locationFile());
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(locationFile()));
        file.write(line);
    }
    void nameDataFolder(const QString& folder) const { writeLocation(QFile::encodeName(folder) + "\r\n"); }

private:
    static constexpr std::array<const char*, 3> kVariables{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir root_;
    std::array<std::optional<QByteArray>, 3> saved_;
};

}  // namespace kesora::testing
