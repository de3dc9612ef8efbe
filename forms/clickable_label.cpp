#include "forms/clickable_label.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kesora::forms {

namespace {

constexpr const char* kKeyboardUsed = "kesoraKeyboardUsed";
// The focus frame lies this far inside the control, clear of its border.
constexpr int kFocusInset = 3;

bool PressesAButton(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

void NoteKeyboardUse(QWidget* window) {
    if (!window || KeyboardUsed(window)) return;
    window->setProperty(kKeyboardUsed, true);
    if (QWidget* focused = window->focusWidget()) focused->update();
}

bool KeyboardUsed(const QWidget* window) { return window && window->property(kKeyboardUsed).toBool(); }

void ClickableLabel::setKeyboardButton(bool on) {
    keyboardButton_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

bool ClickableLabel::showsFocusMark() const { return keyboardButton_ && hasFocus() && KeyboardUsed(window()); }

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    pressedInside_ = true;
    emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    const bool inside = pressedInside_ && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (inside) emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseDoubleClickEvent(event);
    pressedInside_ = true;
    emit doubleClicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (!keyboardButton_ || !PressesAButton(event->key()) || event->isAutoRepeat()) return QLabel::keyPressEvent(event);
    NoteKeyboardUse(window());
    emit pressed();
    emit clicked();
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) NoteKeyboardUse(window());
    QLabel::focusInEvent(event);
    update();
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!showsFocusMark()) return;
    // The classic dotted focus frame: black dots over white, seen on any picture.
    QPainter painter(this);
    const QRect frame = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

}  // namespace kesora::forms
