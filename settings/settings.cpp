#include "settings/settings.hpp"

#include "engine/box_text.hpp"
#include "files/regular_file.hpp"

namespace kesora {

namespace {

constexpr int kSettingsLines = 8;

int EntryDayRuleValue(EntryDayRule rule) {
    switch (rule) {
    case EntryDayRule::CurrentMonth: return 1;
    case EntryDayRule::PreviousMonth: return 2;
    case EntryDayRule::AtInstant: return 3;
    }
    return 2;
}

// Line 8 in the order of its values 1..4.
constexpr StartAgeRule kStartAgeRules[] = {StartAgeRule::Exact, StartAgeRule::Drop, StartAgeRule::RoundHalfUp,
                                           StartAgeRule::AlwaysUp};

int StartAgeRuleValue(StartAgeRule rule) {
    for (std::size_t i = 0; i < std::size(kStartAgeRules); ++i)
        if (kStartAgeRules[i] == rule) return static_cast<int>(i) + 1;
    return 1;
}

bool LooksBinary(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
    }
    return false;
}

// A line's value: its first comma-separated item, read as a number.
std::int64_t LineValue(std::string_view line) { return ReadBoxNumber(line.substr(0, line.find(','))); }

void ApplyLine(Settings& s, int lineIndex, std::int64_t value) {
    switch (lineIndex) {
    case 0:
        if (value >= 1 && value <= std::ssize(kEras)) s.defaultEra = kEras[static_cast<std::size_t>(value - 1)];
        break;
    case 1:
        // NO is saved as 2; 0 is what older files hold for it.
        if (value >= 0 && value <= 2) s.showAllStages = value == 1;
        break;
    case 2:
        if (value == 1 || value == 2) s.defaultSex = value == 1 ? Sex::Male : Sex::Female;
        break;
    case 3: s.musicOn = value == 1; break;
    case 4: s.smallFonts = value == 1; break;
    case 5:
        s.entryDayRule = value == 1   ? EntryDayRule::CurrentMonth
                         : value == 3 ? EntryDayRule::AtInstant
                                      : EntryDayRule::PreviousMonth;
        break;
    case 6:
        // Only an explicit NO turns the correction off: a damaged line keeps
        // the charts of those summers right.
        s.correctSummerTime = value != 2;
        break;
    case 7:
        // Anything but a known rule reads as the exact start age, the default.
        s.startAgeRule = value >= 1 && value <= std::ssize(kStartAgeRules)
                             ? kStartAgeRules[static_cast<std::size_t>(value - 1)]
                             : StartAgeRule::Exact;
        break;
    default: break;
    }
}

}  // namespace

Settings ParseSettings(std::string_view fileText) {
    Settings settings;
    if (fileText.size() > kMaxSettingsFileBytes || LooksBinary(fileText)) return settings;
    int lineIndex = 0;
    while (!fileText.empty() && lineIndex < kSettingsLines) {
        const std::size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ApplyLine(settings, lineIndex++, LineValue(line));
        fileText = end == std::string_view::npos ? std::string_view{} : fileText.substr(end + 1);
    }
    return settings;
}

std::string FormatSettings(const Settings& s) {
    // 0 selects no option of its group when read back.
    int era = 0;
    for (std::size_t i = 0; i < kEras.size(); ++i)
        if (s.defaultEra == kEras[i]) era = static_cast<int>(i) + 1;
    const int sex = !s.defaultSex ? 0 : *s.defaultSex == Sex::Male ? 1 : 2;
    const auto line = [](int value) { return std::to_string(value) + "\r\n"; };
    return line(era) + line(s.showAllStages == true ? 1 : 2) + line(sex) + line(s.musicOn ? 1 : 2) +
           line(s.smallFonts ? 1 : 2) + line(EntryDayRuleValue(s.entryDayRule)) + line(s.correctSummerTime ? 1 : 2) +
           line(StartAgeRuleValue(s.startAgeRule));
}

std::optional<Settings> ReadSettingsFile(const std::filesystem::path& path) {
    const auto text = ReadRegularFile(path, kMaxSettingsFileBytes);
    if (!text) return std::nullopt;
    return ParseSettings(*text);
}

Settings LoadSettingsFile(const std::filesystem::path& path) { return ReadSettingsFile(path).value_or(Settings{}); }

ChartOptions ChartOptionsFrom(const Settings& settings) {
    return {settings.entryDayRule, settings.showAllStages == true, settings.correctSummerTime};
}

}  // namespace kesora
