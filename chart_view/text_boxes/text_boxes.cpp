#include "chart_view/text_boxes/text_boxes.hpp"

#include <QPlainTextEdit>

namespace kesora::chart_view {

void BuildTextBoxes(QWidget* form, std::span<const TextBoxLayout> layouts, forms::Controls<TextControl>& controls) {
    for (const TextBoxLayout& description : layouts) {
        auto* box = new QPlainTextEdit(form);
        box->setObjectName(QString::fromUtf8(description.name));
        box->setGeometry(description.rect.toPixels());
        if (description.look) box->setFont(forms::FontOf(*description.look, box->font()));
        // The box shows a reading; what the user might type there would be lost anyway.
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Nothing is typed here, so Tab leaves the box for the next one.
        box->setFocusPolicy(Qt::StrongFocus);
        box->setTabChangesFocus(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A box drawn without a scroll bar still gets one when its text runs longer than the box.
        box->setVerticalScrollBarPolicy(description.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        controls.add(description.id, box);
        controls.addNamed(box);
    }
}

void SetBoxText(QPlainTextEdit* box, std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(shown);
}

}  // namespace kesora::chart_view
