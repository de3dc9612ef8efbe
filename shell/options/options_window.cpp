#include "shell/options/options_window.hpp"

#include "forms/qt_message_boxes.hpp"
#include "shell/options/options_form.hpp"
#include "shell/options/options_messages.hpp"

namespace kesora::shell {

OptionsWindow::OptionsWindow(SettingsStore& store, MessageBoxes& boxes, QWidget* owner)
    : store_(store), boxes_(boxes), owner_(owner) {}

OptionsWindow::~OptionsWindow() { delete form_.data(); }

void OptionsWindow::show() {
    if (!form_) {
        form_ = new OptionsForm(store_, boxes_, owner_);
        form_->setRestartProgram(restartProgram_);
    }
    if (!form_->isVisible()) form_->showSettings(store_.settings());
    form_->show();
    form_->raise();
    form_->activateWindow();
    tellNotes();
}

void OptionsWindow::setRestartProgram(std::function<void()> restart) {
    restartProgram_ = std::move(restart);
    if (form_) form_->setRestartProgram(restartProgram_);
}

void OptionsWindow::tellNotes() {
    const std::vector<std::string> notes = store_.takeNotes();
    if (notes.empty()) return;
    const forms::BoxesOver overTheOptions(form_);
    boxes_.inform(kOptionsTitle, SettingsNotesText(notes));
}

}  // namespace kesora::shell
