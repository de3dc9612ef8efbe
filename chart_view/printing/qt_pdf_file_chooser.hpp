#pragma once
// The save-file dialog for a printed window's PDF file.

#include "chart_view/printing/pdf_file_chooser.hpp"

namespace kesora::chart_view {

class QtPdfFileChooser final : public PdfFileChooser {
public:
    std::optional<QString> choosePdfPath(QWidget* parent, const QString& title, const QString& suggestedPath) override;
};

}  // namespace kesora::chart_view
