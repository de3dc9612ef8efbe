#pragma once
// A special-star cell is only a few lines high. A list longer than that would
// show half a line at the cell's foot and no sign of the rest; instead the
// cell shows the whole lines that fit, the last of them ending in "…". The
// chart sheet keeps the whole list, which a click on the cell shows.

#include <QString>

class QLabel;

namespace kesora::chart_view {

// What a wrapping label shows of `text`: the text itself when it fits the
// label's height, otherwise its leading lines that fit with "…" after the last.
QString LinesThatFit(const QString& text, const QLabel& label);

}  // namespace kesora::chart_view
