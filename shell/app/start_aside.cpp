#include "shell/app/start_aside.hpp"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>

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

std::jthread LoadDatabaseDriverAside() { return std::jthread(LoadPersonFileDriver); }

}  // namespace kesora::shell
