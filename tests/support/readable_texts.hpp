#pragma once
// Whether every text of a window can be read whole in the fonts it is drawn
// with: a label's text fits its box or the label scrolls to its end, and a text
// box's last line comes wholly into view at the end of its scroll range.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QWidget>
#include <algorithm>

namespace kesora::testing {

inline QScrollArea* ScrollAreaAround(const QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
    }
    return nullptr;
}

// Where a label draws its text: its contents less the indent that a bordered
// label without an indent of its own keeps on its aligned sides (half an "x").
inline QRect TextRectOf(const QLabel* label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

// How far the ink of the label's text reaches past its contents, in pixels (0:
// it lies wholly inside): the text is drawn as the label draws it, in its font
// and at its place, onto a page with room all round.
inline int InkBeyondTheBox(const QLabel* label) {
    const QRect contents = label->contentsRect();
    const QRect text = TextRectOf(label);
    const int margin = 4 * QFontMetrics(label->font()).height();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Enough rows below the box for every line of a long wrapped text.
    const int below =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, text.width(), 1 << 20), flags, label->text()).height() +
        margin;
    QImage page(contents.width() + 2 * margin, margin + contents.height() + below, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(text.translated(margin - contents.left(), margin - contents.top()), flags, label->text());
    }
    const QRect box(QPoint(margin, margin), contents.size());
    int beyond = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(row[x]) >= 240 || box.contains(x, y)) continue;
            const int dx = x < box.left() ? box.left() - x : x > box.right() ? x - box.right() : 0;
            const int dy = y < box.top() ? box.top() - y : y > box.bottom() ? y - box.bottom() : 0;
            beyond = std::max({beyond, dx, dy});
        }
    }
    return beyond;
}

inline bool ScrollsToItsEnd(const QScrollBar* bar, Qt::ScrollBarPolicy policy, int overflow) {
    if (overflow <= 0) return true;
    return policy != Qt::ScrollBarAlwaysOff && bar->isVisible() && bar->maximum() >= overflow;
}

// Names of the shown texts of `window` that cannot be read whole, with what is missing.
inline QStringList UnreadableTexts(QWidget* window) {
    QStringList unreadable;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        // Wrapped text needs room for its whole lines, the last one's foot included.
        const QRect textRect = TextRectOf(label);
        const int lines = label->wordWrap()
                              ? QFontMetrics(label->font())
                                    .boundingRect(QRect(textRect.topLeft(), QSize(textRect.width(), 1 << 20)),
                                                  int(label->alignment()) | Qt::TextWordWrap, label->text())
                                    .height()
                              : 0;
        if (lines > textRect.height()) {
            unreadable << QStringLiteral("%1: lines %2 px high in %3")
                              .arg(label->objectName())
                              .arg(lines)
                              .arg(textRect.height());
            continue;
        }
        if (const int beyond = InkBeyondTheBox(label)) {
            unreadable << QStringLiteral("%1: text %2 px beyond its box").arg(label->objectName()).arg(beyond);
            continue;
        }
        if (const QScrollArea* area = ScrollAreaAround(label)) {
            const int overflow = label->height() - area->viewport()->height();
            if (!ScrollsToItsEnd(area->verticalScrollBar(), area->verticalScrollBarPolicy(), overflow))
                unreadable
                    << QStringLiteral("%1: %2 px beyond the scroll range").arg(label->objectName()).arg(overflow);
        }
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        if (!box->isVisible() || box->document()->isEmpty()) continue;
        QScrollBar* bar = box->verticalScrollBar();
        const int before = bar->value();
        bar->setValue(bar->maximum());
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        const int lastLineFoot = box->cursorRect(end).bottom();
        const int room = box->viewport()->height();
        bar->setValue(before);
        const bool reachable =
            bar->maximum() == 0 || (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar->isVisible());
        if (lastLineFoot >= room || !reachable)
            unreadable << QStringLiteral("%1: last line ends at %2 px of %3%4")
                              .arg(box->objectName())
                              .arg(lastLineFoot + 1)
                              .arg(room)
                              .arg(reachable ? QString() : QStringLiteral(", no way to scroll"));
    }
    return unreadable;
}

}  // namespace kesora::testing
