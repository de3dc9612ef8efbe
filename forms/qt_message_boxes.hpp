#pragma once
// The program's message boxes shown as real modal boxes.

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "engine/message_boxes.hpp"

namespace kesora::forms {

// A box opens centred over the window that raised it: the window named by the
// innermost living BoxesOver, else the owner (the main window), else the screen.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    void inform(std::string_view title, std::string_view text) override;
    void notify(std::string_view title, std::string_view text) override;
    Answer ask(std::string_view title, std::string_view text) override;
    Answer askOrCancel(std::string_view title, std::string_view text) override;
    std::optional<std::size_t> choose(std::string_view title, std::string_view text,
                                      std::span<const std::string_view> buttons) override;

private:
    QPointer<QWidget> owner_;
};

// While it lives, boxes raised through QtMessageBoxes open over `window`: a
// window that is not the main window holds one around the handler of a click
// that may raise boxes. Scopes nest; the innermost one wins.
class BoxesOver {
public:
    explicit BoxesOver(QWidget* window);
    ~BoxesOver();
    BoxesOver(const BoxesOver&) = delete;
    BoxesOver& operator=(const BoxesOver&) = delete;

    // The window of the innermost scope, while it is shown; null otherwise.
    static QWidget* window();

private:
    QPointer<QWidget> window_;
    BoxesOver* outer_;
};

// The answer a question box gives for the button that closed it. A box
// without Cancel answers No for anything but Yes; one with Cancel answers
// Cancel for anything but Yes and No (its close box and Esc too).
Answer AnswerOf(QMessageBox::StandardButton button, bool offersCancel);

// Message texts join their lines with CR LF; a box wants plain line feeds.
QString BoxText(std::string_view text);

}  // namespace kesora::forms
