/*
 * Draws the five-element balance as one row per element under a two-entry legend: a solid bar for
 * the chart's characters, then a lighter bar for the hidden stems scaled by kHiddenStemWeight,
 * with the figures written after the bars. setBalance stores the balance and schedules a repaint.
 * characterBar and hiddenStemBar work out the geometry from the widget's current size, so
 * paintEvent and any caller asking for a bar get the same rectangles. The width left between the
 * name and figure columns is shared so that the longest possible bar, eight characters plus four
 * weighted hidden stems, just fills it.
 */
#include "chart_view/luck_window/element_picture.hpp"

#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "forms/control_layout.hpp"

namespace kesora::chart_view {

namespace {

// 木 green, 火 red, 土 ochre, 金 grey, 水 blue.
const QColor kElementColours[] = {{34, 139, 34}, {214, 40, 40}, {184, 134, 11}, {150, 150, 160}, {30, 80, 200}};

// Eight characters and four hidden stems at their weight fill the bar area.
constexpr double kLongestBar = 8 + 4 * kHiddenStemWeight;
constexpr int kNameWidth = 64;     // pixels for the element's name and the 日主 mark
constexpr int kFigureWidth = 150;  // pixels for the figures after the bars
// Pixels at the top kept for the legend; the element rows share the height below it.
constexpr int kLegendHeight = 22;

// Each channel moves three quarters of the way to 255: a green of 139 becomes (139 + 765) / 4 =
// 226 in integer division.
QColor Lighter(QColor colour) {
    // Halfway to white: the same hue, plainly a second series.
    return QColor((colour.red() + 255 * 3) / 4, (colour.green() + 255 * 3) / 4, (colour.blue() + 255 * 3) / 4);
}

// The weight and the weighted total are printed with %g, which leaves out trailing zeros, so a
// whole total shows without a decimal part.
QString Figures(const ElementBalance& balance, int element) {
    // The full-width ＋, × and ＝ take three bytes each in UTF-8; snprintf cuts the text at 64 bytes
    // rather than writing past the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%d ＋ %d×%g ＝ %g", balance.characters[static_cast<std::size_t>(element)],
                  balance.hiddenStems[static_cast<std::size_t>(element)], kHiddenStemWeight, balance.weighted(element));
    return QString::fromUtf8(text);
}

}  // namespace

// element must be a position 0..4 in kElements; the index is not checked.
QColor ElementColour(int element) { return kElementColours[element]; }
QColor HiddenStemColour(int element) { return Lighter(kElementColours[element]); }

ElementPicture::ElementPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFont(forms::FontOf({.fontFamily = forms::kGothic, .pointSize = 9.75}, font()));
}

// An empty optional makes paintEvent draw nothing; update only schedules the repaint.
void ElementPicture::setBalance(const std::optional<ElementBalance>& balance) {
    balance_ = balance;
    update();
}

// Pixels per character. For example, a width of 600 and a weight of 0.5 give (600 - 64 - 150) / (8
// + 2) = 38.6.
double ElementPicture::unit() const { return (width() - kNameWidth - kFigureWidth) / kLongestBar; }

double ElementPicture::rowTop(int element) const {
    // Row e starts below the legend at its share of the remaining height. With a height of 222 and
    // five elements, row 2 starts at 22 + 2 × 200 / 5 = 102.
    return kLegendHeight + element * (height() - kLegendHeight) / double(kElements.size());
}

QRectF ElementPicture::characterBar(int element) const {
    const double rowHeight = (height() - kLegendHeight) / double(kElements.size());
    const int count = balance_ ? balance_->characters[static_cast<std::size_t>(element)] : 0;
    // The bar starts after the name column and takes the middle 60 percent of its row; without a
    // balance it has zero width.
    return {double(kNameWidth), rowTop(element) + rowHeight * 0.2, count * unit(), rowHeight * 0.6};
}

QRectF ElementPicture::hiddenStemBar(int element) const {
    const QRectF solid = characterBar(element);
    const int count = balance_ ? balance_->hiddenStems[static_cast<std::size_t>(element)] : 0;
    // The lighter part starts where the solid part ends, so the two together are as long as the
    // weighted count.
    return {solid.right(), solid.top(), count * kHiddenStemWeight * unit(), solid.height()};
}

void ElementPicture::paintEvent(QPaintEvent*) {
    if (!balance_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());

    // The legend: the two series and the weight of the second.
    const double swatch = 12;
    double x = kNameWidth;
    // Each call draws an outlined swatch two squares wide, then its text, and moves x on so the
    // next entry starts 16 pixels after that text.
    const auto legend = [&](const QColor& colour, const QString& text) {
        painter.fillRect(QRectF(x, (kLegendHeight - swatch) / 2, swatch * 2, swatch), colour);
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(x, (kLegendHeight - swatch) / 2, swatch * 2, swatch));
        x += swatch * 2 + 4;
        painter.drawText(QRectF(x, 0, metrics.horizontalAdvance(text) + 2, kLegendHeight), Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + 16;
    };
    legend(QColor(90, 90, 90), QStringLiteral("命式の干支（8字）"));
    legend(Lighter(QColor(90, 90, 90)), QStringLiteral("蔵干（%1として加算）").arg(kHiddenStemWeight));

    for (int e = 0; e < static_cast<int>(kElements.size()); ++e) {
        const QRectF solid = characterBar(e), hidden = hiddenStemBar(e);
        const double rowHeight = (height() - kLegendHeight) / double(kElements.size());
        const QRectF nameBox(4, rowTop(e), 26, rowHeight);
        painter.setPen(ElementColour(e));
        QFont bold = font();
        bold.setBold(true);
        // Element names are drawn bold at 1.3 times the widget's point size; the normal font is
        // restored at once for the rest of the row.
        bold.setPointSizeF(font().pointSizeF() * 1.3);
        painter.setFont(bold);
        painter.drawText(nameBox, Qt::AlignCenter, QString::fromUtf8(kElements[static_cast<std::size_t>(e)].data()));
        painter.setFont(font());
        if (e == balance_->dayMaster) {
            // The day master's element: its name ringed, and named.
            painter.setPen(QPen(QColor(200, 0, 0), 1.5));
            // The ring is a circle that fits the smaller side of the name box, 2 pixels inside it.
            const double d = std::min(nameBox.width(), nameBox.height()) - 2;
            painter.drawEllipse(QRectF(nameBox.center().x() - d / 2, nameBox.center().y() - d / 2, d, d));
            painter.setPen(QColor(200, 0, 0));
            painter.drawText(QRectF(nameBox.right() + 2, nameBox.top(), kNameWidth - nameBox.right() - 4, rowHeight),
                             Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("日主"));
        }
        painter.fillRect(solid, ElementColour(e));
        painter.fillRect(hidden, HiddenStemColour(e));
        painter.setPen(QPen(QColor(60, 60, 60), 0.8));
        painter.setBrush(Qt::NoBrush);
        // A single outline goes round both parts, so each element reads as one bar.
        painter.drawRect(solid.united(hidden));
        // A thin base line shows where an empty bar would start.
        painter.drawLine(QPointF(kNameWidth, solid.top()), QPointF(kNameWidth, solid.bottom()));
        painter.setPen(Qt::black);
        // The figures start where the longest possible bar would end, so they line up in one
        // column whatever each bar's length.
        painter.drawText(QRectF(kNameWidth + kLongestBar * unit() + 6, rowTop(e), kFigureWidth - 6, rowHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, Figures(*balance_, e));
    }
}

}  // namespace kesora::chart_view
