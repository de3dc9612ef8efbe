#include "shell/options/options_layout.hpp"

namespace kesora::shell {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kGreyFrame{.background = QColor(0xC0, 0xC0, 0xC0)};

// Left, top, width, height in twips, relative to the client area (options to their frame).
const ControlLayout kControls[] = {
    // Six eras in three rows, oldest first; the frames below make room for the third row.
    {"Frame1", Kind::Frame, "年代の初期値", {360, 120, 2175, 960}, &kGreyFrame},
    {"Option12", Kind::Option, "明治", {240, 240, 680, 180}, nullptr, "Frame1"},
    {"Option1", Kind::Option, "大正", {1200, 240, 680, 180}, nullptr, "Frame1"},
    {"Option2", Kind::Option, "昭和", {240, 450, 680, 180}, nullptr, "Frame1"},
    {"Option3", Kind::Option, "平成", {1200, 450, 680, 180}, nullptr, "Frame1"},
    {"Option11", Kind::Option, "令和", {240, 660, 680, 180}, nullptr, "Frame1"},
    {"Option4", Kind::Option, "西暦", {1200, 660, 680, 180}, nullptr, "Frame1"},

    {"Frame2", Kind::Frame, "補運をすべて表示する", {2880, 180, 2175, 615}},
    {"Option5", Kind::Option, "YES", {360, 240, 615, 255}, nullptr, "Frame2"},
    {"Option6", Kind::Option, "NO", {1320, 240, 615, 255}, nullptr, "Frame2"},

    {"Frame3", Kind::Frame, "性別の初期値", {2880, 960, 2175, 555}},
    {"Option7", Kind::Option, "男", {360, 240, 495, 180}, nullptr, "Frame3"},
    {"Option8", Kind::Option, "女", {1320, 240, 495, 180}, nullptr, "Frame3"},

    {"Frame4", Kind::Frame, "ＭＩＤＩを演奏する", {360, 1200, 2175, 555}},
    {"MIDI_Y", Kind::Option, "YES", {240, 240, 615, 255}, nullptr, "Frame4"},
    {"MIDI_N", Kind::Option, "NO", {1200, 240, 615, 255}, nullptr, "Frame4"},

    {"Frame5", Kind::Frame, "ディスプレイフォントサイズ別設定", {360, 1860, 3375, 555}},
    {"Option10", Kind::Option, "小さいフォント", {240, 240, 1455, 255}, nullptr, "Frame5"},
    {"Option9", Kind::Option, "大きいフォント", {1800, 240, 1455, 255}, nullptr, "Frame5"},

    // The rule by the instant takes a second row; the frames below it move down.
    {"Frame6", Kind::Frame, "節入り日の処理", {360, 2520, 3375, 825}},
    {"Tougetu11", Kind::Option, "当月に含める", {180, 240, 1335, 255}, nullptr, "Frame6"},
    {"Zengetu12", Kind::Option, "前月に含める", {1800, 240, 1395, 255}, nullptr, "Frame6"},
    {"Setsuiri13", Kind::Option, "節入り時刻で判定", {180, 510, 2055, 255}, nullptr, "Frame6"},

    {"Frame7", Kind::Frame, "夏時刻を補正する", {360, 3450, 2175, 555}},
    {"SummerTime_Y", Kind::Option, "YES", {240, 240, 675, 255}, nullptr, "Frame7"},
    {"SummerTime_N", Kind::Option, "NO", {1200, 240, 675, 255}, nullptr, "Frame7"},

    // How the start age of the luck pillars is rounded: exact, or one of three whole-year rules.
    {"Frame8", Kind::Frame, "立運の端数", {360, 4110, 3375, 825}},
    {"StartAge_Exact", Kind::Option, "正確（年月日）", {180, 240, 1455, 255}, nullptr, "Frame8"},
    {"StartAge_Drop", Kind::Option, "切り捨て", {1800, 240, 1395, 255}, nullptr, "Frame8"},
    {"StartAge_Round", Kind::Option, "四捨五入", {180, 510, 1455, 255}, nullptr, "Frame8"},
    {"StartAge_Up", Kind::Option, "切り上げ", {1800, 510, 1395, 255}, nullptr, "Frame8"},

    // The last button's foot stays level with the last frame's.
    {kOkButton, Kind::Button, "OK", {4140, 3960, 975, 255}},
    {kUpdateButton, Kind::Button, "更新", {4140, 4320, 975, 255}},
    {kCancelButton, Kind::Button, "ｷｬﾝｾﾙ", {4140, 4680, 975, 255}},
};

}  // namespace

std::span<const forms::ControlLayout> OptionsControls() { return kControls; }

}  // namespace kesora::shell
