#pragma once
// The version window Form13: program icon, product name and version. It has
// no buttons; its close box closes it.

#include <QWidget>

#include "shell/about/version_layout.hpp"

namespace kesora::shell {

class VersionForm final : public QWidget {
    Q_OBJECT
public:
    explicit VersionForm(QWidget* parent = nullptr);

    const forms::Controls<VersionControl>& controls() const { return controls_; }

private:
    forms::Controls<VersionControl> controls_;
};

}  // namespace kesora::shell
