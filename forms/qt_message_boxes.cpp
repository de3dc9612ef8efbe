#include "forms/qt_message_boxes.hpp"

#include <QMessageBox>

namespace kesora::forms {

namespace {

// Boxes are raised on the GUI thread only.
BoxesOver* innermost = nullptr;

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int Show(QWidget* owner, QMessageBox::Icon icon, std::string_view title, std::string_view text,
         QMessageBox::StandardButtons buttons) {
    QWidget* raisedFrom = BoxesOver::window();
    QMessageBox box(icon, FromUtf8(title), BoxText(text), buttons, raisedFrom ? raisedFrom : owner);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

BoxesOver::BoxesOver(QWidget* window) : window_(window), outer_(innermost) { innermost = this; }

BoxesOver::~BoxesOver() { innermost = outer_; }

QWidget* BoxesOver::window() {
    // A window hidden or gone by now cannot hold a box; an outer scope's still may.
    for (const BoxesOver* scope = innermost; scope; scope = scope->outer_) {
        if (scope->window_ && scope->window_->isVisible()) return scope->window_->window();
    }
    return nullptr;
}

QString BoxText(std::string_view text) {
    QString s = FromUtf8(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

void QtMessageBoxes::inform(std::string_view title, std::string_view text) {
    Show(owner_, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::notify(std::string_view title, std::string_view text) {
    Show(owner_, QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

int QtMessageBoxes::ask(std::string_view title, std::string_view text) {
    const int answer = Show(owner_, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

int QtMessageBoxes::askOrCancel(std::string_view title, std::string_view text) {
    switch (Show(owner_, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    default: return kAnswerCancel;  // the close box and Esc too
    }
}

}  // namespace kesora::forms
