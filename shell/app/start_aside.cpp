#include "shell/app/start_aside.hpp"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>

#include "shell/database/person_file.hpp"

namespace kesora::shell {

std::jthread ReadFontConfigurationAside() {
    // Fontconfig keeps the first configuration set; one loaded at the same
    // moment by the toolkit is simply dropped.
    return std::jthread([] { FcInit(); });
}

std::jthread ConnectSessionBusAside() {
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

std::jthread ResolveFontAside(const QFont& font) {
    return std::jthread([font] {
        // Font engines are kept per thread, but the font database and the
        // fallback faces each family resolves to are shared by all.
        QFontDatabase::families();
        QFontMetrics(font).horizontalAdvance(QStringLiteral("四柱推命　ケソラ"));
    });
}

std::jthread LoadDatabaseDriverAside() { return std::jthread(LoadPersonFileDriver); }

}  // namespace kesora::shell
