#include "shell/setup/earlier_files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/settings.hpp"
#include "shell/database/person_fields.hpp"
#include "shell/setup/data_folder.hpp"
#include "shell/setup/database_location.hpp"
#include "shell/setup/user_folders.hpp"

namespace kesora::shell {

namespace {

QString SettingsName() { return QString::fromUtf8(kSettingsFileName.data(), qsizetype(kSettingsFileName.size())); }

// QFile::copy writes a scratch file and renames it, and never replaces a file.
bool CopyRegularFile(const QString& from, const QString& to) {
    const QFileInfo source(from);
    return source.isFile() && !QFileInfo::exists(to) && QFile::copy(from, to);
}

// A database that still has a write-ahead log is in use or was not closed;
// its main file alone would lack the last people stored.
void CopyPersonDatabase(const QString& programFolder, const QString& dataFolder) {
    const QString name = QString::fromUtf8(kDatabaseFileName);
    const QString from = QDir(programFolder).filePath(name);
    if (QFileInfo(from + QStringLiteral("-wal")).size() > 0) return;
    if (CheckDataFolder(dataFolder) != DataFolderState::Usable) return;
    if (QDir::cleanPath(QFileInfo(from).absolutePath()) == QDir::cleanPath(dataFolder)) return;
    CopyRegularFile(from, QDir(dataFolder).filePath(name));
}

}  // namespace

void CopyEarlierFiles(const EarlierFiles& earlier, const QString& configFolder) {
    const QDir config(configFolder);
    const QString locationName = QString::fromUtf8(kDatabaseLocationFile);
    if (QFileInfo::exists(config.filePath(locationName)) || earlier.startFolder.isEmpty()) return;
    const QDir start(earlier.startFolder);
    if (QDir::cleanPath(start.absolutePath()) == QDir::cleanPath(config.absolutePath())) return;
    // "database.dat" is a common name: only one naming a folder that is there
    // is taken for an earlier setup of ours.
    const QString location = ReadDatabaseLocation(start.filePath(locationName));
    if (location.isEmpty() || !QFileInfo(DataFolderNamed(location)).isDir()) return;
    if (!QDir().mkpath(configFolder)) return;
    if (!CopyRegularFile(start.filePath(locationName), config.filePath(locationName))) return;
    CopyRegularFile(start.filePath(SettingsName()), config.filePath(SettingsName()));
    if (!earlier.programFolder.isEmpty()) CopyPersonDatabase(earlier.programFolder, DataFolderNamed(location));
}

}  // namespace kesora::shell
