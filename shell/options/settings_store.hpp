#pragma once
// The run's settings: read from "rizazede.dat" once, when first asked for,
// and replaced only by a successful save from the options window.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_driver.hpp"
#include "settings/settings.hpp"
#include "shell/options/settings_writer.hpp"

namespace kesora::shell {

class SettingsStore {
public:
    // Whether saving makes the file's folder when it is not there yet (the
    // user's configuration folder is made when first written).
    enum class Folder { MustExist, MadeOnSave };
    explicit SettingsStore(QString filePath, Folder folder = Folder::MustExist);

    const Settings& settings();
    ChartOptions chartOptions() { return ChartOptionsFrom(settings()); }

    // Writes the file; on success the store holds the settings as the file
    // now reads, so this run and the next one agree. On failure nothing changes.
    std::optional<WriteFailure> save(const Settings& settings);

    const QString& filePath() const { return filePath_; }

    // What reading the file left to tell the user (lines read as their design
    // state, a file that was not read), given once; empty afterwards, and
    // after a save has replaced the file.
    std::vector<std::string> takeNotes();

    // Told the settings after every successful save, so that what a setting
    // steers (the tune) follows it at once.
    void setSavedHook(std::function<void(const Settings&)> saved) { saved_ = std::move(saved); }

private:
    QString filePath_;
    Folder folder_;
    std::optional<Settings> settings_;
    std::vector<std::string> notes_;
    std::function<void(const Settings&)> saved_;
};

}  // namespace kesora::shell
