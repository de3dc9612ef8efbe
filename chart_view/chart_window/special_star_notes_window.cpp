#include "chart_view/chart_window/special_star_notes_window.hpp"

#include <QLabel>
#include <QPlainTextEdit>

#include "chart_view/readings/special_star_notes.hpp"
#include "chart_view/text_boxes/text_boxes.hpp"
#include "forms/clickable_label.hpp"
#include "resources/pictures.hpp"

namespace kesora::chart_view {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kWindowLook{.fontFamily = forms::kGothic, .pointSize = 9};
const Look kHeading{.fontFamily = forms::kGothic, .pointSize = 14.25};
const Look kText{.fontFamily = forms::kGothic, .pointSize = 9.75};

// Left, top, width, height in twips.
constexpr ControlLayout<TextControl> kLabels[] = {
    {TextControl::Background, "Image1", Kind::Picture, pictures::kBackgroundTile, {0, 0, 6255, 5895}},
    {TextControl::IntroductionHeading, "Label1", Kind::Label, "特殊星とは", {120, 120, 2895, 285}, &kHeading},
    {TextControl::ReadingHeading, "Label2", Kind::Label, "この命式の特殊星", {135, 1710, 2895, 285}, &kHeading},
};

const TextBoxLayout kTextBoxes[] = {
    {TextControl::IntroductionText, "Text1", {240, 480, 5775, 1110}, false, &kText},
    {TextControl::ReadingText, "Text2", {240, 2010, 5775, 3645}, true, &kText},
};

static_assert(forms::WellFormedLayout<TextControl>(kLabels));

const TextWindowLayout kLayout{"SpecialStarNotes", "特殊星解説", kWindowLook, 6240, 5880, kLabels, kTextBoxes};

}  // namespace

SpecialStarNotesWindow::SpecialStarNotesWindow(QWidget* parent) : TextWindow(kLayout, parent) {
    auto* background = controls().get<forms::ClickableLabel>(TextControl::Background);
    background->setScaledContents(true);
    connect(background, &forms::ClickableLabel::doubleClicked, this, &QWidget::close);
    SetBoxText(textBox(TextControl::IntroductionText), kSpecialStarIntroduction);
}

void SpecialStarNotesWindow::fill(const ChartSheet& sheet) {
    QPlainTextEdit* notes = textBox(TextControl::ReadingText);
    SetBoxText(notes, SpecialStarNotes(sheet));
}

}  // namespace kesora::chart_view
