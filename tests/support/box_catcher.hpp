#pragma once
// Real modal message boxes in a test: each box that opens is noted (which
// window it belongs to, where it stands) and answered at once, No where it
// asks and OK otherwise unless `answers` says otherwise, so the code that
// raised it carries on.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <vector>

namespace kesora::testing {

struct CaughtBox {
    QPointer<QWidget> parent;
    QRect geometry;
    QString text;
};

class BoxCatcher {
public:
    BoxCatcher() {
        // Polls from inside the box's own event loop.
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerOpenBox(); });
        poll_.start();
    }
    std::vector<CaughtBox> caught;
    std::deque<QMessageBox::StandardButton> answers;  // for the boxes that ask, in order

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        caught.push_back({box->parentWidget(), box->geometry(), box->text()});
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        if (!answer) {
            answer = box->button(answers.empty() ? QMessageBox::No : answers.front());
            if (!answers.empty()) answers.pop_front();
        }
        answer->click();
    }
    QTimer poll_;
};

// The centre of the window a box should stand over, in screen coordinates.
inline QPoint ScreenCentreOf(const QWidget* window) {
    return window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace kesora::testing
