#include "shell/about/help_window.hpp"

#include "shell/about/help_form.hpp"

namespace kesora::shell {

HelpWindow::~HelpWindow() { delete form_.data(); }

HelpForm* HelpWindow::form() const { return form_; }

void HelpWindow::show() {
    if (!form_) form_ = new HelpForm(helpFile_, owner_);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

}  // namespace kesora::shell
