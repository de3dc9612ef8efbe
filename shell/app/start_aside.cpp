#include "shell/app/start_aside.hpp"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>

#include "resources/pictures.hpp"
#include "shell/about/program_icon.hpp"
#include "shell/database/person_file.hpp"

namespace kesora::shell {

void WorkAside::finish() {
    threads_.clear();
    malloc_trim(0);
}

std::jthread ReadFontConfigurationAside() {
    // Fontconfig keeps the first configuration set; one loaded at the same
    // moment by the toolkit is simply dropped.
    return std::jthread([] { FcInit(); });
}

std::jthread ConnectSessionBusAside() {
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

std::jthread ResolveFontsAside(QList<QFont> fonts) {
    return std::jthread([fonts = std::move(fonts)] {
        // Font engines are kept per thread, but the font database and the
        // faces each family falls back on for each script are shared by all:
        // a text of every script the windows show has them looked up here.
        for (const QFont& font : fonts)
            QFontMetrics(font).horizontalAdvance(QStringLiteral("Kesora 1999 四柱推命　ケソラ　うまれ１２"));
    });
}

std::future<QImage> ReadSmallProgramPictureAside() { return std::async(std::launch::async, SmallProgramPicture); }

std::jthread LoadImageFormatPluginsAside() {
    return std::jthread([] {
        pictures::Register();
        // Guessing a file's format asks every plugin, which loads them all.
        QImageReader(QString::fromUtf8(pictures::kIcon32)).format();
    });
}

std::jthread LoadDatabaseDriverAside() { return std::jthread(LoadPersonFileDriver); }

}  // namespace kesora::shell
