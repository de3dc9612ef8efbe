#include "shell/options/settings_store.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kesora::shell {

SettingsStore::SettingsStore(QString filePath, Folder folder) : filePath_(std::move(filePath)), folder_(folder) {}

const Settings& SettingsStore::settings() {
    if (!settings_) settings_ = LoadSettingsFile(QFile::encodeName(filePath_).toStdString());
    return *settings_;
}

std::optional<WriteFailure> SettingsStore::save(const Settings& settings) {
    if (folder_ == Folder::MadeOnSave) QDir().mkpath(QFileInfo(filePath_).absolutePath());
    if (auto failure = WriteSettingsFile(filePath_, settings)) return failure;
    settings_ = ParseSettings(FormatSettings(settings));
    if (saved_) saved_(*settings_);
    return std::nullopt;
}

}  // namespace kesora::shell
