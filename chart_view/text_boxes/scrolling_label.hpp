#pragma once
// A wrapping label whose text may run taller than its rectangle in the
// program's fonts: it scrolls inside that rectangle, with a scroll bar only
// when needed, instead of losing its last lines.

class QLabel;
class QScrollArea;

namespace kesora::chart_view {

// Puts `label` into a frameless, transparent scroll area at the label's place;
// the label's border becomes the area's. Returns the area.
QScrollArea* LetLabelScroll(QLabel* label);

}  // namespace kesora::chart_view
