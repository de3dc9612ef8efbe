#pragma once
// The help window: the help's pages on the program's washi paper, with links
// between them. It has no buttons; its close box closes it.

#include <QWidget>

#include "forms/control_layout.hpp"

class QTextBrowser;

namespace kesora::shell {

inline constexpr int kHelpClientWidth = 9600;
inline constexpr int kHelpClientHeight = 7800;

enum class HelpControl { Background, Pages };

class HelpForm final : public QWidget {
    Q_OBJECT
public:
    // `helpFile` is the first page; when it is missing the window says where it was looked for.
    explicit HelpForm(const QString& helpFile, QWidget* parent = nullptr);

    QTextBrowser* pages() const { return pages_; }
    const forms::Controls<HelpControl>& controls() const { return controls_; }

private:
    forms::Controls<HelpControl> controls_;
    QTextBrowser* pages_ = nullptr;
};

}  // namespace kesora::shell
