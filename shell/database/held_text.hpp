#pragma once
// A field of the person that no box shows because option buttons choose it
// (the era, the sex): the window holds its text as a value, and a hidden label
// may mirror it for whoever looks at the window's controls.

#include <QLabel>
#include <QPointer>
#include <QString>

namespace kesora::shell {

class HeldText {
public:
    explicit HeldText(QLabel* mirror = nullptr) : mirror_(mirror) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        text_ = text;
        if (mirror_) mirror_->setText(text);
    }

private:
    QString text_;
    QPointer<QLabel> mirror_;
};

}  // namespace kesora::shell
