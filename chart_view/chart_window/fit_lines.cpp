#include "chart_view/chart_window/fit_lines.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <optional>

namespace kesora::chart_view {

namespace {

const QString kMore = QStringLiteral("…");

// Where the label draws its text: a bordered label keeps half an "x" clear of
// the border on its aligned sides unless given an indent of its own.
QRect TextRect(const QLabel& label, const QFont& font) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (label.alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (label.alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
        if (label.alignment() & Qt::AlignTop) room.setTop(room.top() + indent);
        if (label.alignment() & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

// The height the label would draw `text` at in `font`, wrapped at its width
// when `wrap` (as the label wraps it), else in the lines the text holds.
int DrawnHeight(const QLabel& label, const QFont& font, const QString& text, bool wrap) {
    const int flags = static_cast<int>(label.alignment()) | (wrap ? Qt::TextWordWrap : 0);
    return QFontMetrics(font).boundingRect(TextRect(label, font), flags, text).height();
}
int DrawnHeight(const QLabel& label, const QFont& font, const QString& text) {
    return DrawnHeight(label, font, text, label.wordWrap());
}

// The stars in lines no wider than the label's text room, a line breaking only
// between two stars: one star a line, or as many as fit; nothing when one star
// alone is wider.
std::optional<QString> StarLines(const QStringList& stars, const QLabel& label, const QFont& font, bool share) {
    const QFontMetrics metrics(font);
    const int width = TextRect(label, font).width();
    QStringList lines;
    for (const QString& star : stars) {
        if (metrics.horizontalAdvance(star) > width) return std::nullopt;
        if (share && !lines.isEmpty() && metrics.horizontalAdvance(lines.last() + star) <= width) lines.last() += star;
        else lines << star;
    }
    return lines.join(QLatin1Char('\n'));
}

// The sizes tried, largest first: smaller type at the base's width, then the smallest type narrower.
QList<QFont> CandidateFonts(const QFont& base) {
    QList<QFont> fonts{base};
    for (qreal size = base.pointSizeF() - 0.5; size >= kSmallestStarPointSize; size -= 0.5) {
        QFont smaller = base;
        smaller.setPointSizeF(size);
        fonts << smaller;
    }
    for (int stretch = 95; stretch >= kNarrowestStarStretch; stretch -= 5) {
        QFont narrower = fonts.last();
        narrower.setStretch(stretch);
        fonts << narrower;
    }
    return fonts;
}

}  // namespace

void FitStarList(QLabel& label, const QString& list, const QFont& base) {
    // A star list ends in a line break, which draws nothing.
    QString drawn = list;
    while (drawn.endsWith(QLatin1Char('\n'))) drawn.chop(1);
    const QStringList stars = drawn.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int room = TextRect(label, base).height();
    if (!stars.isEmpty() && room > 0) {
        for (const QFont& font : CandidateFonts(base)) {
            // One star a line reads best; short names share a line only when that saves a size.
            for (const bool share : {false, true}) {
                const std::optional<QString> lines = StarLines(stars, label, font, share);
                if (!lines || DrawnHeight(label, font, *lines, false) > TextRect(label, font).height()) continue;
                if (label.font() != font) label.setFont(font);
                // The lines break between names only: the label must not break them again
                // where its own measure of a line comes out a pixel wider.
                label.setWordWrap(false);
                label.setText(share ? *lines : list);
                return;
            }
        }
    }
    if (label.font() != base) label.setFont(base);
    label.setWordWrap(true);
    label.setText(LinesThatFit(list, label));
}

QString LinesThatFit(const QString& text, const QLabel& label) {
    const QFont& font = label.font();
    const int room = TextRect(label, font).height();
    // A star list ends in a line break, which draws nothing.
    QString drawn = text;
    while (drawn.endsWith(QLatin1Char('\n'))) drawn.chop(1);
    if (drawn.isEmpty() || room <= 0 || DrawnHeight(label, font, drawn) <= room) return text;

    const QStringList lines = drawn.split(QLatin1Char('\n'));
    for (qsizetype shown = lines.size() - 1; shown > 0; --shown) {
        const QString candidate = lines.first(shown).join(QLatin1Char('\n')) + kMore;
        if (DrawnHeight(label, font, candidate) <= room) return candidate;
    }
    return kMore;
}

}  // namespace kesora::chart_view
