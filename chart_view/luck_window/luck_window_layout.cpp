/*
 * Lays out the luck window's controls in twips. The fixed controls come from a constant table, and
 * the two tables of cells are generated once, on the first call. LuckWindowControls copies the
 * fixed list, adds a header cell and the body cells for each table column, checks the whole list,
 * and keeps it in a function-local static so every caller gets the same span. The generated names
 * live in a deque because each layout holds a C-string pointer into its name; pushing at the back
 * of a deque never moves the strings already there, which a vector could do.
 */
#include "chart_view/luck_window/luck_window_layout.hpp"

#include <deque>
#include <string>
#include <vector>

#include "chart/luck_pillars.hpp"
#include "resources/pictures.hpp"

namespace kesora::chart_view {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

constexpr Qt::Alignment kTopCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

const Look kWindowLook{.fontFamily = forms::kGothic, .pointSize = 9};
const Look kNameFrame{.border = true};
const Look kName{.fontFamily = forms::kGothic, .pointSize = 14.25, .alignment = kTopCentred};
const Look kBirth{.fontFamily = forms::kGothic, .pointSize = 12, .alignment = kLeftMiddle};
const Look kLine{.fontFamily = forms::kGothic, .pointSize = 9.75, .alignment = kLeftMiddle};
const Look kHeading{.fontFamily = forms::kMincho, .pointSize = 12, .bold = true, .alignment = kLeftMiddle};
const Look kColumnHeader{.fontFamily = forms::kMincho,
                         .pointSize = 10.5,
                         .bold = true,
                         .alignment = Qt::AlignCenter,
                         .border = true,
                         .background = kLightCyan};
const Look kCell{.fontFamily = forms::kGothic, .pointSize = 10.5, .alignment = Qt::AlignCenter, .border = true};

// Both tables: a header row, then ten rows of this height.
constexpr int kTableTop = 1890;
// 300 twips per row for both the header and the body of each table.
constexpr int kRowHeight = 300;
constexpr int kPeriodLeft = 360;
// These widths add up to 5760, the width of the periods heading, so the table ends at 6120, just
// before the year table at 6360.
constexpr int kPeriodWidths[kPeriodColumns] = {1200, 1380, 600, 780, 1080, 720};
constexpr const char* kPeriodHeaders[kPeriodColumns] = {"年齢", "西暦", "干支", "通変星", "蔵干通変星", "十二運"};
constexpr int kYearLeft = 6360;
// These widths add up to 4620, the width of the years heading, so the table's right edge is 10980,
// the same as the birth and birth-time lines.
constexpr int kYearWidths[kYearColumns] = {660, 1140, 660, 600, 840, 720};
constexpr const char* kYearHeaders[kYearColumns] = {"西暦", "和暦", "年齢", "干支", "通変星", "十二運"};

// Left, top, width, height in twips.
constexpr ControlLayout<LuckControl> kFixedControls[] = {
    {LuckControl::Background, "Image1", Kind::Picture, pictures::kBackgroundTile, {0, 0, 11340, 8520}},

    // Heading: the name in its frame, the birth as typed, then how the luck was reckoned.
    {forms::kDecoration, "Label5", Kind::Label, nullptr, {360, 240, 2415, 375}, &kNameFrame},
    {LuckControl::Name, "Label1", Kind::Label, nullptr, {360, 285, 2415, 375}, &kName},
    {LuckControl::Birth, "Label2", Kind::Label, nullptr, {2985, 240, 7995, 375}, &kBirth},
    {LuckControl::SexFrame, "Frame1", Kind::Frame, "性別", {360, 660, 1455, 495}},
    {LuckControl::MaleOption, "Option1", Kind::Option, "男", {180, 225, 495, 180}, nullptr, LuckControl::SexFrame},
    {LuckControl::FemaleOption, "Option2", Kind::Option, "女", {780, 225, 495, 180}, nullptr, LuckControl::SexFrame},
    // The start age's note lies right under it, beside the sex frame.
    {LuckControl::Summary, "Label3", Kind::Label, nullptr, {1980, 675, 9000, 285}, &kLine},
    {LuckControl::StartAgeNote, "Label9", Kind::Label, nullptr, {1980, 960, 9000, 285}, &kLine},
    {LuckControl::BirthTime, "Label4", Kind::Label, nullptr, {360, 1245, 10620, 285}, &kLine},

    {LuckControl::PeriodsHeading, "Label6", Kind::Label, "大運", {360, 1560, 5760, 300}, &kHeading},
    {LuckControl::YearsHeading, "Label7", Kind::Label, "年運", {6360, 1560, 4620, 300}, &kHeading},
    {LuckControl::ElementsHeading, "Label8", Kind::Label, "五行のバランス", {360, 5430, 7200, 300}, &kHeading},

    {LuckControl::PrintButton, "Insatu", Kind::PictureButton, pictures::kPrintLuckButton, {9630, 7665, 1350, 495}},
};

// The fixed list is checked at compile time; the full list, with the generated cells, is checked
// by Q_ASSERT below, and that check runs only in debug builds.
static_assert(forms::WellFormedLayout<LuckControl>(kFixedControls));

// A table's column headers are "<prefix>Head<column>", its cells "<prefix><row>_<column>".
void AddTable(std::vector<ControlLayout<LuckControl>>& layouts, std::deque<std::string>& names, const char* prefix,
              int rows, LuckControl (*cellId)(int row, int column), int left, std::span<const int> widths,
              std::span<const char* const> headers) {
    // x moves across the columns; every cell of a column shares its left edge and width.
    int x = left;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        names.push_back(std::string(prefix) + "Head" + std::to_string(column));
        // Headers use the decoration id, so they are drawn but never looked up as controls.
        layouts.push_back({forms::kDecoration,
                           names.back().c_str(),
                           Kind::Label,
                           headers[column],
                           {x, kTableTop, widths[column], kRowHeight},
                           &kColumnHeader});
        for (int row = 0; row < rows; ++row) {
            // Cell names join the prefix, row and column, for example Period3_2.
            names.push_back(std::string(prefix) + std::to_string(row) + "_" + std::to_string(column));
            layouts.push_back({cellId(row, static_cast<int>(column)),
                               names.back().c_str(),
                               Kind::Label,
                               nullptr,
                               {x, kTableTop + kRowHeight * (row + 1), widths[column], kRowHeight},
                               &kCell});
        }
        x += widths[column];
    }
}

}  // namespace

const forms::Look& LuckWindowLook() { return kWindowLook; }

std::span<const ControlLayout<LuckControl>> LuckWindowControls() {
    // The names of the cells live as long as the program, as the fixed names do.
    static std::deque<std::string> names;
    static const std::vector<ControlLayout<LuckControl>> controls = [] {
        std::vector<ControlLayout<LuckControl>> layouts(std::begin(kFixedControls), std::end(kFixedControls));
        AddTable(layouts, names, "Period", kLuckPeriodCount, PeriodCell, kPeriodLeft, kPeriodWidths, kPeriodHeaders);
        AddTable(layouts, names, "Year", kYearsPerLuckPeriod, YearCell, kYearLeft, kYearWidths, kYearHeaders);
        Q_ASSERT(forms::WellFormedLayout<LuckControl>(layouts));
        return layouts;
    }();
    return controls;
}

}  // namespace kesora::chart_view
