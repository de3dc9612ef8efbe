#include "chart_view/chart_window/fit_lines.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace kesora::chart_view {

namespace {

const QString kMore = QStringLiteral("…");

// Where the label draws its text: a bordered label keeps half an "x" clear of
// the border on its aligned sides unless given an indent of its own.
QRect TextRect(const QLabel& label) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (label.alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (label.alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
        if (label.alignment() & Qt::AlignTop) room.setTop(room.top() + indent);
        if (label.alignment() & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

// The height the label would draw `text` at, wrapped at its width as it wraps it.
int DrawnHeight(const QLabel& label, const QString& text) {
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(TextRect(label), flags, text).height();
}

}  // namespace

QString LinesThatFit(const QString& text, const QLabel& label) {
    const int room = TextRect(label).height();
    // A star list ends in a line break, which draws nothing.
    QString drawn = text;
    while (drawn.endsWith(QLatin1Char('\n'))) drawn.chop(1);
    if (drawn.isEmpty() || room <= 0 || DrawnHeight(label, drawn) <= room) return text;

    const QStringList lines = drawn.split(QLatin1Char('\n'));
    for (qsizetype shown = lines.size() - 1; shown > 0; --shown) {
        const QString candidate = lines.first(shown).join(QLatin1Char('\n')) + kMore;
        if (DrawnHeight(label, candidate) <= room) return candidate;
    }
    return kMore;
}

}  // namespace kesora::chart_view
