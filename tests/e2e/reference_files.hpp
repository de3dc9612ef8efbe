#pragma once
// The two files a reference drawing leaves for the end-to-end scripts: the
// window's picture, and a line per cell with its place in device pixels of
// that picture (name, x, y, width, height, then the columns the tool adds).

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace kesora::e2e {

inline bool WriteReferenceFiles(const QPixmap& picture, const QString& pngPath, const QString& cellsPath,
                                const std::vector<const QLabel*>& cells,
                                const std::function<QString(const QLabel&)>& columns) {
    if (!picture.save(pngPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pngPath));
        return false;
    }
    QFile cellsFile(cellsPath);
    if (!cellsFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cellsPath));
        return false;
    }
    QTextStream out(&cellsFile);
    const qreal scale = picture.devicePixelRatio();
    for (const QLabel* cell : cells) {
        const QRect r = cell->geometry();
        out << cell->objectName() << '\t' << qRound(r.x() * scale) << '\t' << qRound(r.y() * scale) << '\t'
            << qRound(r.width() * scale) << '\t' << qRound(r.height() * scale) << '\t' << columns(*cell) << '\n';
    }
    out.flush();
    return cellsFile.error() == QFileDevice::NoError;
}

}  // namespace kesora::e2e
