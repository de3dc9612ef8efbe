#include "chart_view/text_boxes/text_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "forms/keyboard_window.hpp"
#include "resources/pictures.hpp"

namespace kesora::chart_view {

TextWindow::TextWindow(const TextWindowLayout& layout, QWidget* parent) : QWidget(parent, forms::kFixedSizeWindow) {
    pictures::Register();
    setObjectName(QString::fromUtf8(layout.objectName));
    setWindowTitle(QString::fromUtf8(layout.title));
    setFont(forms::FontOf(layout.look, font()));
    setFixedSize(forms::PxSize(layout.widthTwips, layout.heightTwips));
    controls_ = forms::BuildControls(this, layout.labels);
    BuildTextBoxes(this, layout.textBoxes, controls_);
    forms::CloseOnEscape(this);
}

QLabel* TextWindow::label(TextControl id) const { return controls_.get<QLabel>(id); }

QPlainTextEdit* TextWindow::textBox(TextControl id) const { return controls_.get<QPlainTextEdit>(id); }

void TextWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit unloaded();
}

}  // namespace kesora::chart_view
