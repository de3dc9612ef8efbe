#include "shell/about/program_icon.hpp"

#include <QImageReader>
#include <QPixmap>

#include "resources/pictures.hpp"

namespace kesora::shell {

QIcon ProgramIcon() {
    pictures::Register();
    QIcon icon;
    // Read as the PNGs they are, by Qt's own reader: guessing the format (as
    // QIcon::addFile does) loads every image format plugin, and the JPEG
    // library with them, a few milliseconds of the start-up.
    for (const char* path : {pictures::kIcon32, pictures::kIcon256}) {
        QImageReader reader(QString::fromUtf8(path), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace kesora::shell
