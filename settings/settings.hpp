#pragma once
// The user settings of "rizazede.dat", held as the options window shows
// them: which option of each group is selected, if any.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_driver.hpp"
#include "chart/luck_pillars.hpp"
#include "engine/cycle.hpp"
#include "engine/sex.hpp"

namespace kesora {

struct Settings {
    // The states the options window has before any file is read.
    std::optional<Era> defaultEra;
    std::optional<bool> showAllStages;  // YES, NO, or neither selected
    std::optional<Sex> defaultSex;
    bool musicOn = true;
    bool smallFonts = true;
    EntryDayRule entryDayRule = EntryDayRule::CurrentMonth;
    // Line 7, which older files lack: those keep the correction on.
    bool correctSummerTime = true;
    // Line 8, which older files lack: how the start age of the luck pillars is rounded.
    StartAgeRule startAgeRule = StartAgeRule::Exact;

    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view kSettingsFileName = "rizazede.dat";
// Eight short lines; anything much larger is not a settings file.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{64} * 1024;

// Reads the file's text. Each line present sets its group; missing lines keep
// the window's design states, and so does a whole file that is binary or
// oversized.
Settings ParseSettings(std::string_view fileText);

// The eight lines the options window saves, CR LF ended. A group with no
// option selected is saved as 0, which reads back as none selected; NO of
// 補運をすべて表示する and of 夏時刻を補正する is saved as 2; 立運の端数 as
// 1 exact, 2 dropped, 3 rounded half up, 4 rounded up.
std::string FormatSettings(const Settings& settings);

// Reads the file; nothing when it is missing, unreadable, oversized or not a
// regular file (a FIFO or a device of that name is never waited on).
std::optional<Settings> ReadSettingsFile(const std::filesystem::path& path);

// As ReadSettingsFile, with the design states for a file that cannot be read.
Settings LoadSettingsFile(const std::filesystem::path& path);

ChartOptions ChartOptionsFrom(const Settings& settings);

}  // namespace kesora
