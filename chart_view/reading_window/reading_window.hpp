#pragma once
// The reading window (object name Form15): a heading and an introduction above, a heading
// and a personal reading below, and the name of the star the reading is about.
// Closed by its close box or a double click on its background. Its labels are
// Label1, Label2, Label3 and Image1, its text boxes Text1 and Text2.

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

class ReadingWindow : public TextWindow {
    Q_OBJECT
public:
    explicit ReadingWindow(QWidget* parent = nullptr);
};

}  // namespace kesora::chart_view
