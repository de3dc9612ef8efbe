#pragma once
// The health-luck window (object name Form20): the introduction, then the health reading by
// the principal star and the one by the day stem. Closed by its close box.
// Its labels are Label1 … Label6 and Image1, its text boxes Text1 and Text2.

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

class HealthWindow : public TextWindow {
    Q_OBJECT
public:
    explicit HealthWindow(QWidget* parent = nullptr);
};

}  // namespace kesora::chart_view
