#pragma once
// A fixed-size window of labels and reading text boxes that says when it is
// closed: the principal-star reading and the health luck are both one. Tab
// goes from text box to text box, in which the arrow keys scroll; Esc closes.

#include <QWidget>
#include <span>

#include "chart_view/text_boxes/text_boxes.hpp"
#include "forms/control_layout.hpp"

class QLabel;
class QPlainTextEdit;

namespace kesora::chart_view {

struct TextWindowLayout {
    const char* objectName;
    const char* title;
    const forms::Look& look;
    int widthTwips;
    int heightTwips;
    std::span<const forms::ControlLayout<TextControl>> labels;
    std::span<const TextBoxLayout> textBoxes;
};

class TextWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* label(TextControl id) const;
    QPlainTextEdit* textBox(TextControl id) const;
    const forms::Controls<TextControl>& controls() const { return controls_; }

signals:
    // Closed, by whichever way the window offers (the close box, Esc).
    void unloaded();

protected:
    TextWindow(const TextWindowLayout& layout, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    forms::Controls<TextControl> controls_;
};

}  // namespace kesora::chart_view
