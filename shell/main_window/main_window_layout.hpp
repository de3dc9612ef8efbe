#pragma once
// The main window's controls as laid out, and its sizes.

#include <span>

#include "engine/cycle.hpp"
#include "forms/control_layout.hpp"
#include "settings/settings.hpp"

namespace kesora::shell {

// Client area: the input rows only, and with the database view open below the rule.
inline constexpr int kMainClientWidth = 6675;
inline constexpr int kMainCompactClientHeight = 2820;
inline constexpr int kDatabaseViewExtraHeight = 2000;

// The navigator Data2 and the grid DBGrid1, built by the window itself.
inline constexpr const char* kNavigatorCaption = "ｺﾝﾄﾛｰﾙ";
inline constexpr forms::Twips kNavigatorRect{1920, 240, 1935, 285};
inline constexpr forms::Twips kGridRect{240, 3120, 5415, 1575};

// The era options of the frame 年代, in the order they are laid out and tabbed
// through: oldest first, 西暦 last.
struct EraOption {
    const char* name;
    Era era;
};
inline constexpr EraOption kEraOptions[] = {{"Option6", Era::Meiji}, {"Option1", Era::Taisho},
                                            {"Option2", Era::Showa}, {"Option3", Era::Heisei},
                                            {"Option5", Era::Reiwa}, {"Option4", Era::Seireki}};

// The options of the frame 性別; each one's caption is the text the record's
// 性別 field holds for it.
struct SexOption {
    const char* name;
    Sex sex;
};
inline constexpr SexOption kSexOptions[] = {{"Option7", Sex::Male}, {"Option8", Sex::Female}};

std::span<const forms::ControlLayout> MainWindowControls();

}  // namespace kesora::shell
