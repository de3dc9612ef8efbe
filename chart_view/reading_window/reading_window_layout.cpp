/*
 * Describes the reading window as data: looks for the window, headings, star name and text, four
 * labels with captions and twips rectangles, and two text boxes. ReadingWindowLayout gathers them
 * under Form15 and 補運解説 at 6240 by 3870 twips.
 */
#include "chart_view/reading_window/reading_window_layout.hpp"

#include "resources/pictures.hpp"

namespace kesora::chart_view {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kWindowLook{.fontFamily = forms::kGothic, .pointSize = 9};

const Look kHeading{.fontFamily = forms::kGothic, .pointSize = 14.25};
const Look kStarName{.fontFamily = forms::kGothic,
                     .pointSize = 12.75,
                     .alignment = Qt::AlignCenter,
                     .border = true,
                     .background = QColor(255, 255, 192)};
const Look kText{.fontFamily = forms::kGothic, .pointSize = 9.75};

// Left, top, width, height in twips. The captions are the ones the window is
// loaded with; every reading overwrites them before the window is seen.
constexpr ControlLayout<TextControl> kLabels[] = {
    {TextControl::Background, "Image1", Kind::Picture, pictures::kBackgroundTile, {0, 0, 6255, 3855}},
    {TextControl::IntroductionHeading, "Label1", Kind::Label, "補運とは", {120, 120, 1695, 285}, &kHeading},
    {TextControl::StarName, "Label3", Kind::Label, "補運３", {5280, 100, 735, 330}, &kStarName},
    {TextControl::ReadingHeading, "Label2", Kind::Label, "あなたの補運", {135, 1470, 1695, 285}, &kHeading},
};

// Each text box entry gives its name and twips rectangle, a flag set only on Text2, and its look.
const TextBoxLayout kTextBoxes[] = {
    {TextControl::IntroductionText, "Text1", {240, 480, 5775, 870}, false, &kText},
    {TextControl::ReadingText, "Text2", {240, 1770, 5775, 1905}, true, &kText},
};

// A label table that fails the check stops the build.
static_assert(forms::WellFormedLayout<TextControl>(kLabels));

}  // namespace

// The layout is built on the first call; the static keeps the returned reference valid for the
// rest of the program.
const TextWindowLayout& ReadingWindowLayout() {
    static const TextWindowLayout layout{"Form15", "補運解説", kWindowLook, 6240, 3870, kLabels, kTextBoxes};
    return layout;
}

}  // namespace kesora::chart_view
