#pragma once
// A frame whose border line runs through the middle of its caption, so the
// line stays clear of the controls laid out below the caption; a style's own
// group box may draw its line under the caption, across the first row.

#include <QGroupBox>

namespace kesora::forms {

class CaptionedFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // The height at which the top border line is drawn.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kesora::forms
