#include "shell/about/program_icon.hpp"

#include <QImageReader>
#include <QPixmap>
#include <initializer_list>

#include "resources/pictures.hpp"

namespace kesora::shell {

namespace {

QImage PictureAt(const char* path) {
    pictures::Register();
    // Read as the PNG it is, by Qt's own reader: guessing the format (as
    // QIcon::addFile does) loads every image format plugin, and the JPEG
    // library with them, a few milliseconds of the start-up.
    QImageReader reader(QString::fromUtf8(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon IconOf(std::initializer_list<QImage> pictures) {
    QIcon icon;
    for (const QImage& picture : pictures)
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconOf({PictureAt(pictures::kIcon32), PictureAt(pictures::kIcon256)}); }

QImage SmallProgramPicture() { return PictureAt(pictures::kIcon32); }

QIcon SmallProgramIcon(const QImage& picture) { return IconOf({picture}); }

}  // namespace kesora::shell
