/*
 * Works out Kesora's configuration and data folders from Qt's standard locations, each with the
 * Kesora folder name added, and the paths of the two files in the configuration folder. Nothing
 * here creates or reads anything on disk.
 */
#include "shell/setup/user_folders.hpp"

#include <QDir>
#include <QStandardPaths>

#include "files/config_folder.hpp"
#include "settings/settings.hpp"
#include "shell/setup/database_location.hpp"

namespace kesora::shell {

namespace {

// The base directory rules ignore a relative setting; taking it would make
// the folder depend on where Kesora was started.
QString BaseFolder(QStandardPaths::StandardLocation location, const char* underHome) {
    const QString base = QStandardPaths::writableLocation(location);
    // An empty or relative location falls back to the named place under home; with ".config" that
    // gives <home>/.config.
    if (!base.isEmpty() && QDir::isAbsolutePath(base)) return base;
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(underHome);
}

QString Under(const QString& base) { return QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(kUserFolderName)); }

}  // namespace

QString UserConfigFolder() { return Under(BaseFolder(QStandardPaths::GenericConfigLocation, ".config")); }

QString ProposedDataFolder() { return Under(BaseFolder(QStandardPaths::GenericDataLocation, ".local/share")); }

QString DatabaseLocationFile() { return QDir(UserConfigFolder()).filePath(QString::fromUtf8(kDatabaseLocationFile)); }

QString SettingsFile() {
    return QDir(UserConfigFolder())
        .filePath(QString::fromUtf8(kSettingsFileName.data(), qsizetype(kSettingsFileName.size())));
}

QString DataFolderNamed(const QString& line) {
    // A relative line such as "data/kesora" becomes <home>/data/kesora, and cleanPath also folds
    // "..", "." and doubled slashes.
    return QDir::cleanPath(QDir::isAbsolutePath(line) ? line : QDir::home().filePath(line));
}

}  // namespace kesora::shell
