#include "shell/options/options_layout.hpp"

namespace kesora::shell {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kGreyFrame{.background = QColor(0xC0, 0xC0, 0xC0)};

// Left, top, width, height in twips, relative to the client area (options to their frame).
constexpr ControlLayout<OptionsControl> kControls[] = {
    // Six eras in three rows, oldest first; the frames below make room for the third row.
    {OptionsControl::EraFrame, "Frame1", Kind::Frame, "年代の初期値", {360, 120, 2175, 960}, &kGreyFrame},
    {OptionsControl::MeijiOption, "Option12", Kind::Option, "明治", {240, 240, 680, 180}, nullptr, OptionsControl::EraFrame},
    {OptionsControl::TaishoOption, "Option1", Kind::Option, "大正", {1200, 240, 680, 180}, nullptr, OptionsControl::EraFrame},
    {OptionsControl::ShowaOption, "Option2", Kind::Option, "昭和", {240, 450, 680, 180}, nullptr, OptionsControl::EraFrame},
    {OptionsControl::HeiseiOption, "Option3", Kind::Option, "平成", {1200, 450, 680, 180}, nullptr, OptionsControl::EraFrame},
    {OptionsControl::ReiwaOption, "Option11", Kind::Option, "令和", {240, 660, 680, 180}, nullptr, OptionsControl::EraFrame},
    {OptionsControl::SeirekiOption, "Option4", Kind::Option, "西暦", {1200, 660, 680, 180}, nullptr, OptionsControl::EraFrame},

    {OptionsControl::StagesFrame, "Frame2", Kind::Frame, "補運をすべて表示する", {2880, 180, 2175, 615}},
    {OptionsControl::AllStagesYes, "Option5", Kind::Option, "YES", {360, 240, 615, 255}, nullptr, OptionsControl::StagesFrame},
    {OptionsControl::AllStagesNo, "Option6", Kind::Option, "NO", {1320, 240, 615, 255}, nullptr, OptionsControl::StagesFrame},

    {OptionsControl::SexFrame, "Frame3", Kind::Frame, "性別の初期値", {2880, 960, 2175, 555}},
    {OptionsControl::MaleOption, "Option7", Kind::Option, "男", {360, 240, 495, 180}, nullptr, OptionsControl::SexFrame},
    {OptionsControl::FemaleOption, "Option8", Kind::Option, "女", {1320, 240, 495, 180}, nullptr, OptionsControl::SexFrame},

    {OptionsControl::MusicFrame, "Frame4", Kind::Frame, "ＭＩＤＩを演奏する", {360, 1200, 2175, 555}},
    {OptionsControl::MusicOn, "MIDI_Y", Kind::Option, "YES", {240, 240, 615, 255}, nullptr, OptionsControl::MusicFrame},
    {OptionsControl::MusicOff, "MIDI_N", Kind::Option, "NO", {1200, 240, 615, 255}, nullptr, OptionsControl::MusicFrame},

    {OptionsControl::FontFrame, "Frame5", Kind::Frame, "ディスプレイフォントサイズ別設定", {360, 1860, 3375, 555}},
    {OptionsControl::SmallFonts, "Option10", Kind::Option, "小さいフォント", {240, 240, 1455, 255}, nullptr, OptionsControl::FontFrame},
    {OptionsControl::LargeFonts, "Option9", Kind::Option, "大きいフォント", {1800, 240, 1455, 255}, nullptr, OptionsControl::FontFrame},

    // The rule by the instant takes a second row; the frames below it move down.
    {OptionsControl::EntryDayFrame, "Frame6", Kind::Frame, "節入り日の処理", {360, 2520, 3375, 825}},
    {OptionsControl::CurrentMonthEntry, "Tougetu11", Kind::Option, "当月に含める", {180, 240, 1335, 255}, nullptr, OptionsControl::EntryDayFrame},
    {OptionsControl::PreviousMonthEntry, "Zengetu12", Kind::Option, "前月に含める", {1800, 240, 1395, 255}, nullptr, OptionsControl::EntryDayFrame},
    {OptionsControl::InstantEntry, "Setsuiri13", Kind::Option, "節入り時刻で判定", {180, 510, 2055, 255}, nullptr, OptionsControl::EntryDayFrame},

    {OptionsControl::SummerTimeFrame, "Frame7", Kind::Frame, "夏時刻を補正する", {360, 3450, 2175, 555}},
    {OptionsControl::SummerTimeOn, "SummerTime_Y", Kind::Option, "YES", {240, 240, 675, 255}, nullptr, OptionsControl::SummerTimeFrame},
    {OptionsControl::SummerTimeOff, "SummerTime_N", Kind::Option, "NO", {1200, 240, 675, 255}, nullptr, OptionsControl::SummerTimeFrame},

    // How the start age of the luck pillars is rounded: exact, or one of three whole-year rules.
    {OptionsControl::StartAgeFrame, "Frame8", Kind::Frame, "立運の端数", {360, 4110, 3375, 825}},
    {OptionsControl::ExactStartAge, "StartAge_Exact", Kind::Option, "正確（年月日）", {180, 240, 1455, 255}, nullptr, OptionsControl::StartAgeFrame},
    {OptionsControl::DroppedStartAge, "StartAge_Drop", Kind::Option, "切り捨て", {1800, 240, 1395, 255}, nullptr, OptionsControl::StartAgeFrame},
    {OptionsControl::RoundedStartAge, "StartAge_Round", Kind::Option, "四捨五入", {180, 510, 1455, 255}, nullptr, OptionsControl::StartAgeFrame},
    {OptionsControl::RaisedStartAge, "StartAge_Up", Kind::Option, "切り上げ", {1800, 510, 1395, 255}, nullptr, OptionsControl::StartAgeFrame},

    // The last button's foot stays level with the last frame's.
    {OptionsControl::OkButton, "OkButton", Kind::Button, "OK", {4140, 3960, 975, 255}},
    {OptionsControl::UpdateButton, "UpdateButton", Kind::Button, "更新", {4140, 4320, 975, 255}},
    {OptionsControl::CancelButton, "CancelButton", Kind::Button, "ｷｬﾝｾﾙ", {4140, 4680, 975, 255}},
};

static_assert(forms::EachIdOnce<OptionsControl>(kControls));

}  // namespace

std::span<const forms::ControlLayout<OptionsControl>> OptionsControls() { return kControls; }

}  // namespace kesora::shell
