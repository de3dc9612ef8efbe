#pragma once
// Multi-line text boxes that show a reading: white, wrapping at the box's
// edge, with a vertical scroll bar always or only when the text needs one. The window kit's own text box
// holds one line only.

#include <QString>
#include <span>
#include <string_view>

#include "chart_view/text_boxes/text_control.hpp"
#include "forms/control_layout.hpp"

class QPlainTextEdit;

namespace kesora::chart_view {

struct TextBoxLayout {
    TextControl id{};
    const char* name = nullptr;
    forms::Twips rect;
    bool verticalScrollBar = false;     // false: only when the text runs longer than the box
    const forms::Look* look = nullptr;  // nullptr: the window's font
};

// Builds the boxes onto `form` in order and adds them to `controls` by their ids.
void BuildTextBoxes(QWidget* form, std::span<const TextBoxLayout> layouts, forms::Controls<TextControl>& controls);

// Shows a stored text in a box; its lines are joined by CR LF.
void SetBoxText(QPlainTextEdit* box, std::string_view text);

}  // namespace kesora::chart_view
