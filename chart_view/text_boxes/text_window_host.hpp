#pragma once
// Loads a text window on demand, one at most, and unloads it when the user
// closes it; the next request loads it afresh.

#include <QObject>

#include "chart_view/text_boxes/text_window.hpp"

namespace kesora::chart_view {

template <class Form>
class TextWindowHost {
public:
    TextWindowHost() = default;
    virtual ~TextWindowHost() {
        if (window_) {
            window_->disconnect();
            delete window_;
        }
    }
    TextWindowHost(const TextWindowHost&) = delete;
    TextWindowHost& operator=(const TextWindowHost&) = delete;

    // The loaded window, or null while it is not loaded.
    Form* window() const { return window_; }

    // The loaded window, loading it (unseen) first if needed.
    Form* load() {
        if (!window_) {
            Form* loaded = new Form;
            QObject::connect(loaded, &TextWindow::unloaded, loaded, [this, loaded] {
                if (window_ == loaded) window_ = nullptr;
                windowUnloaded();
                // The window closes from inside its own event handler.
                loaded->deleteLater();
            });
            window_ = loaded;
        }
        return window_;
    }

protected:
    // Runs when the user has closed the window, before it goes.
    virtual void windowUnloaded() {}

private:
    Form* window_ = nullptr;
};

}  // namespace kesora::chart_view
