#pragma once
// A label or picture that answers the mouse: the chart cells, the prompt
// label, the picture buttons and background pictures. Made a keyboard
// button, it also takes the focus by Tab and is pressed by Enter, Return or
// Space, like a push button.

#include <QLabel>

namespace kesora::forms {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Tab stops here and the keys press it; a dotted frame marks the focus
    // once the keyboard has been used in the window.
    void setKeyboardButton(bool on);
    bool isKeyboardButton() const { return keyboardButton_; }
    // Whether the dotted frame is drawn now.
    bool showsFocusMark() const;

signals:
    void pressed();  // mouse button down, or a key that presses it
    void clicked();  // released over the label after a press on it, or pressed by a key
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressedInside_ = false;
    bool keyboardButton_ = false;
};

// Marks `window` as driven by the keyboard from now on: its keyboard buttons
// show where the focus is. Until then a window opened or clicked by the mouse
// shows no focus mark, so that its look stays as drawn.
void NoteKeyboardUse(QWidget* window);
bool KeyboardUsed(const QWidget* window);

}  // namespace kesora::forms
