#include "shell/about/program_icon.hpp"

#include <QImageReader>
#include <QPixmap>
#include <initializer_list>

#include "resources/pictures.hpp"

namespace kesora::shell {

namespace {

QIcon IconOf(std::initializer_list<const char*> paths) {
    pictures::Register();
    QIcon icon;
    // Read as the PNGs they are, by Qt's own reader: guessing the format (as
    // QIcon::addFile does) loads every image format plugin, and the JPEG
    // library with them, a few milliseconds of the start-up.
    for (const char* path : paths) {
        QImageReader reader(QString::fromUtf8(path), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconOf({pictures::kIcon32, pictures::kIcon256}); }

QIcon SmallProgramIcon() { return IconOf({pictures::kIcon32}); }

}  // namespace kesora::shell
