#include "forms/qt_message_boxes.hpp"

#include <QPushButton>
#include <algorithm>
#include <vector>

namespace kesora::forms {

namespace {

// Boxes are raised on the GUI thread only.
BoxesOver* innermost = nullptr;

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QMessageBox::StandardButton Show(QWidget* owner, QMessageBox::Icon icon, std::string_view title, std::string_view text,
                                 QMessageBox::StandardButtons buttons) {
    QWidget* raisedFrom = BoxesOver::window();
    QMessageBox box(icon, FromUtf8(title), BoxText(text), buttons, raisedFrom ? raisedFrom : owner);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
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

Answer QtMessageBoxes::ask(std::string_view title, std::string_view text) {
    return AnswerOf(Show(owner_, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No), false);
}

Answer QtMessageBoxes::askOrCancel(std::string_view title, std::string_view text) {
    return AnswerOf(
        Show(owner_, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel), true);
}

std::optional<std::size_t> QtMessageBoxes::choose(std::string_view title, std::string_view text,
                                                  std::span<const std::string_view> buttons) {
    QWidget* raisedFrom = BoxesOver::window();
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), BoxText(text), QMessageBox::NoButton,
                    raisedFrom ? raisedFrom : owner_.data());
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> offered;
    for (std::string_view caption : buttons)
        offered.push_back(box.addButton(FromUtf8(caption), QMessageBox::ActionRole));
    if (!offered.empty()) box.setDefaultButton(qobject_cast<QPushButton*>(offered.front()));
    // Esc and the close box go back without choosing: a button nobody sees answers them.
    QAbstractButton* back = box.addButton(QMessageBox::Cancel);
    back->hide();
    box.setEscapeButton(back);
    box.exec();
    const auto chosen = std::ranges::find(offered, box.clickedButton());
    if (chosen == offered.end()) return std::nullopt;
    return static_cast<std::size_t>(chosen - offered.begin());
}

Answer AnswerOf(QMessageBox::StandardButton button, bool offersCancel) {
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No || !offersCancel) return Answer::No;
    return Answer::Cancel;
}

}  // namespace kesora::forms
