#pragma once
// 大きいフォント shows every window and its text 1.25 times as large. The
// toolkit scales the whole user interface by QT_SCALE_FACTOR, which it reads
// once, when the application object is made: so the factor is set from the
// settings file just before that, and a change takes effect at the next start.
// Printing draws at the printer's own resolution and is not scaled.

#include <QByteArray>
#include <QString>
#include <optional>

#include "settings/settings.hpp"

namespace kesora::shell {

inline constexpr double kLargeFontsScale = 1.25;

// 1 for 小さいフォント, kLargeFontsScale for 大きいフォント.
double DisplayScaleOf(const Settings& settings);

class DisplayScale {
public:
    // Before the application object is made: reads `settingsFile` and scales
    // the user interface, on top of any factor the user set.
    explicit DisplayScale(const QString& settingsFile);
    // Once the application object is made: the environment as the user had
    // it, so that programs started later (a restarted Kesora too) begin from it.
    void restoreEnvironment();

    double scale() const { return scale_; }

private:
    double scale_ = 1;
    std::optional<QByteArray> usersFactor_;
};

}  // namespace kesora::shell
