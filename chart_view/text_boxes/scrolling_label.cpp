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
