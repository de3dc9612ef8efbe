#pragma once
// The special-star explanation (object name SpecialStarNotes), opened by the
// chart window's 特殊星(解説) header: what special stars are above, and below
// the chart's stars with where each came from and what it stands for.
// Closed by its close box or a double click on its background.

#include "chart_view/text_boxes/text_window.hpp"
#include "engine/chart_sheet.hpp"

namespace kesora::chart_view {

class SpecialStarNotesWindow : public TextWindow {
    Q_OBJECT
public:
    explicit SpecialStarNotesWindow(QWidget* parent = nullptr);

    // Writes the notes of the chart the sheet holds.
    void fill(const ChartSheet& sheet);
};

}  // namespace kesora::chart_view
