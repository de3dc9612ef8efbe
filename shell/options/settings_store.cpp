#include "shell/options/settings_store.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace kesora::shell {

SettingsStore::SettingsStore(QString filePath, Folder folder) : filePath_(std::move(filePath)), folder_(folder) {}

const Settings& SettingsStore::settings() {
    if (!settings_) {
        SettingsFileReading reading = ReadSettingsFile(QFile::encodeName(filePath_).toStdString());
        settings_ = reading.settings;
        notes_ = std::move(reading.notes);
    }
    return *settings_;
}

std::vector<std::string> SettingsStore::takeNotes() {
    settings();
    return std::exchange(notes_, {});
}

std::optional<WriteFailure> SettingsStore::save(const Settings& settings) {
    if (folder_ == Folder::MadeOnSave) QDir().mkpath(QFileInfo(filePath_).absolutePath());
    if (auto failure = WriteSettingsFile(filePath_, settings)) return failure;
    settings_ = ParseSettings(FormatSettings(settings));
    notes_.clear();
    if (saved_) saved_(*settings_);
    return std::nullopt;
}

}  // namespace kesora::shell
