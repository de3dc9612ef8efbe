#pragma once
// An option button drawn to its laid-out height. The windows lay option
// buttons out 12 px high; the style's own indicator is taller and would lose
// the top and bottom of its ring there. This one draws a white disc with a
// dark ring that fits the button's height, and the caption where the style
// puts it.

#include <QRadioButton>

namespace kesora::forms {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // Where the disc with its ring is drawn, in the button's coordinates.
    QRect indicatorRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace kesora::forms
