#pragma once
// A special-star cell is only a few lines high. Its stars are set whole, a
// line breaking only between two names, several short names sharing a line,
// in the largest type that shows them all: from the window's own size down to
// kSmallestStarPointSize, then condensed down to kNarrowestStarStretch. Only a
// list longer than any chart gives (or a name wider than the cell) is still
// cut: the whole lines that fit are shown, the last ending in "…". The chart
// sheet keeps the whole list, which a click on the cell shows.

#include <QFont>
#include <QString>

class QLabel;

namespace kesora::chart_view {

// Type below this is hard to read on a screen of 96 dots per inch.
inline constexpr qreal kSmallestStarPointSize = 7;
// Condensed further, kanji run into each other.
inline constexpr int kNarrowestStarStretch = 75;

// Sets the label's text and font for a star list (lines separated by LF):
// the stars in their order, in the largest of the sizes above that shows them
// all, `base` when it does.
void FitStarList(QLabel& label, const QString& list, const QFont& base);

// What a wrapping label shows of `text`: the text itself when it fits the
// label's height, otherwise its leading lines that fit with "…" after the last.
QString LinesThatFit(const QString& text, const QLabel& label);

}  // namespace kesora::chart_view
