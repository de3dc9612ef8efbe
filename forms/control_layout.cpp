#include "forms/control_layout.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "forms/captioned_frame.hpp"
#include "forms/clickable_label.hpp"
#include "forms/option_button.hpp"

namespace kesora::forms {

QFont FontOf(const Look& look, const QFont& base) {
    QFont font = base;
    if (look.fontFamily) font.setFamily(QString::fromUtf8(look.fontFamily));
    if (look.pointSize > 0) font.setPointSizeF(look.pointSize);
    font.setBold(look.bold);
    return font;
}

void ApplyLook(QWidget* widget, const Look& look) {
    widget->setFont(FontOf(look, widget->font()));
    QPalette palette = widget->palette();
    // Disabled controls keep the style's greyed text, so a disabled button reads as one.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, look.foreground);
        palette.setColor(group, QPalette::Text, look.foreground);
        palette.setColor(group, QPalette::ButtonText, look.foreground);
    }
    if (look.background) {
        palette.setColor(QPalette::Window, *look.background);
        // Option buttons fill from their own role, not the window's.
        palette.setColor(widget->backgroundRole(), *look.background);
        widget->setAutoFillBackground(true);
    } else {
        widget->setAutoFillBackground(false);
    }
    widget->setPalette(palette);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(look.alignment);
        label->setWordWrap(look.wordWrap);
        label->setFrameStyle(look.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        label->setLineWidth(1);
        label->setMargin(0);
    }
}

namespace {

QWidget* Create(Kind kind, const char* text, QWidget* parent) {
    const QString caption = QString::fromUtf8(text ? text : "");
    switch (kind) {
    case Kind::Label: return new ClickableLabel(caption, parent);
    case Kind::Picture:
    case Kind::PictureButton: {
        auto* picture = new ClickableLabel(parent);
        if (!caption.isEmpty()) picture->setPixmap(QPixmap(caption));
        if (kind == Kind::PictureButton) {
            picture->setCursor(Qt::PointingHandCursor);
            picture->setKeyboardButton(true);
        }
        return picture;
    }
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::TextBox: return new QLineEdit(caption, parent);
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Inline completion would turn a typed "2" into the first item starting
        // with 2: what the user typed must be what is read.
        combo->setCompleter(nullptr);
        combo->setEditText(caption);
        return combo;
    }
    case Kind::Option: return new OptionButton(caption, parent);
    case Kind::Frame: return new CaptionedFrame(caption, parent);
    case Kind::Rule: {
        auto* rule = new QFrame(parent);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        return rule;
    }
    }
    return new QWidget(parent);
}

}  // namespace

QWidget* BuildControl(QWidget* parent, const char* name, Kind kind, const char* caption, Twips rect, const Look* look) {
    QWidget* widget = Create(kind, caption, parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(rect.toPixels());
    if (look) ApplyLook(widget, *look);
    return widget;
}

}  // namespace kesora::forms
