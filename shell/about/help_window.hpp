#pragma once
// The one help window of a run, opened from the main window's menu and F1.

#include <QPointer>
#include <QString>

class QWidget;

namespace kesora::shell {

class HelpForm;

class HelpWindow {
public:
    // `owner`, when given, keeps the window above it and takes it down with it.
    explicit HelpWindow(QString helpFile, QWidget* owner = nullptr) : helpFile_(std::move(helpFile)), owner_(owner) {}
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Loads the window on first use and brings it to the front, modeless.
    void show();

    HelpForm* form() const;  // nullptr before the first show

private:
    QString helpFile_;
    QPointer<QWidget> owner_;
    QPointer<HelpForm> form_;
};

}  // namespace kesora::shell
