/*
 * Asks for a PDF path with the Qt save dialog, starting at the suggested path.
 */
#include "chart_view/printing/qt_pdf_file_chooser.hpp"

#include <QFileDialog>
#include <QFileInfo>

namespace kesora::chart_view {

std::optional<QString> QtPdfFileChooser::choosePdfPath(QWidget* parent, const QString& title,
                                                       const QString& suggestedPath) {
    QString path = QFileDialog::getSaveFileName(parent, title, suggestedPath, QStringLiteral("PDFファイル (*.pdf)"));
    if (path.isEmpty()) return std::nullopt;
    // A name typed without any suffix gets .pdf; any other suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    return path;
}

}  // namespace kesora::chart_view
