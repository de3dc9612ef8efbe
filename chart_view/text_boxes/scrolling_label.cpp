#include "chart_view/text_boxes/scrolling_label.hpp"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace kesora::chart_view {

QScrollArea* LetLabelScroll(QLabel* label) {
    auto* area = new QScrollArea(label->parentWidget());
    area->setObjectName(label->objectName() + QStringLiteral("Scroll"));
    area->setGeometry(label->geometry());
    area->setFrameStyle(label->frameStyle());
    area->setLineWidth(label->lineWidth());
    // The text keeps the distance from the border that the bordered label kept.
    if (label->indent() < 0 && label->frameWidth() > 0)
        label->setIndent(label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    label->setFrameStyle(QFrame::NoFrame);
    // The window's picture shows through, as it does through the label.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    area->setWidget(label);
    area->setFocusPolicy(Qt::NoFocus);
    area->show();
    return area;
}

}  // namespace kesora::chart_view
