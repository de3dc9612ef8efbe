#include "shell/options/display_scale.hpp"

#include <QFile>
#include <QtGlobal>

namespace kesora::shell {

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

}  // namespace

double DisplayScaleOf(const Settings& settings) { return settings.smallFonts ? 1 : kLargeFontsScale; }

DisplayScale::DisplayScale(const QString& settingsFile)
    : scale_(DisplayScaleOf(LoadSettingsFile(QFile::encodeName(settingsFile).toStdString()))) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) usersFactor_ = qgetenv(kScaleVariable);
    if (scale_ == 1) return;
    bool readable = false;
    const double users = usersFactor_ ? usersFactor_->toDouble(&readable) : 1;
    const double factor = (readable && users > 0 ? users : 1) * scale_;
    qputenv(kScaleVariable, QByteArray::number(factor));
}

void DisplayScale::restoreEnvironment() {
    if (usersFactor_) qputenv(kScaleVariable, *usersFactor_);
    else qunsetenv(kScaleVariable);
}

}  // namespace kesora::shell
