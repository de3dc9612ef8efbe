#pragma once
// The health-luck window Form20: the introduction, then the health reading by
// the principal star and the one by the day stem. Closed by its close box.
// Its labels are Label1 … Label6 and Image1, its text boxes Text1 and Text2.

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

class Form20 : public TextWindow {
    Q_OBJECT
public:
    explicit Form20(QWidget* parent = nullptr);
};

}  // namespace kesora::chart_view
