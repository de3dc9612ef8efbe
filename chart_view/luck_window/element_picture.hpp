#pragma once
// The five-element balance as a picture: one bar a element in its traditional
// colour (木 green, 火 red, 土 ochre, 金 grey, 水 blue), the chart's
// characters solid and the hidden stems after them in a lighter shade at
// their weight, the day master's element ringed and named 日主.

#include <QColor>
#include <QWidget>
#include <optional>

#include "chart/element_balance.hpp"

namespace kesora::chart_view {

// The colour of an element, position in kElements.
QColor ElementColour(int element);
// The lighter shade its hidden stems are drawn in.
QColor HiddenStemColour(int element);

class ElementPicture final : public QWidget {
    Q_OBJECT
public:
    explicit ElementPicture(QWidget* parent = nullptr);

    // Nothing draws an empty picture.
    void setBalance(const std::optional<ElementBalance>& balance);
    const std::optional<ElementBalance>& balance() const { return balance_; }

    // Where the bar of an element lies: the solid part, then the lighter one.
    QRectF characterBar(int element) const;
    QRectF hiddenStemBar(int element) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double unit() const;  // pixels a character counts
    double rowTop(int element) const;

    std::optional<ElementBalance> balance_;
};

}  // namespace kesora::chart_view
