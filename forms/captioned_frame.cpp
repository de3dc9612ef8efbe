#include "forms/captioned_frame.hpp"

#include <QPainter>
#include <QStyle>

namespace kesora::forms {

namespace {

constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

int CaptionedFrame::borderTop() const { return fontMetrics().height() / 2; }

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A frame is opaque in its own colour, also under a style sheet that leaves the filling to it.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    const QRect border = rect().adjusted(0, borderTop(), -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);

    if (title().isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
    // The caption hides the line behind it.
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace kesora::forms
