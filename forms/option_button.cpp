#include "forms/option_button.hpp"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace kesora::forms {

namespace {

// The classic option disc is 13 px across; smaller when the button is lower.
constexpr int kLargestDisc = 13;
const QColor kRing(64, 64, 64);
const QColor kDisabledRing(160, 160, 160);

}  // namespace

QRect OptionButton::indicatorRect() const {
    const int side = std::min(kLargestDisc, height());
    return {0, (height() - side) / 2, side, side};
}

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const QRectF disc = QRectF(indicatorRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? kRing : kDisabledRing, 1));
    painter.setBrush(isDown() ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    painter.drawEllipse(disc);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText) : kDisabledRing);
        const qreal dot = disc.width() / 5;
        painter.drawEllipse(disc.center(), dot, dot);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The caption where the style would put it, centred on the button's height.
    QRect caption = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    caption.setLeft(std::max(caption.left(), indicatorRect().right() + 4));
    caption.setTop(0);
    caption.setBottom(height() - 1);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.intersected(rect());
        focus.rect.setWidth(std::min(focus.rect.width(), fontMetrics().horizontalAdvance(text()) + 2));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace kesora::forms
