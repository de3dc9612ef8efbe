#pragma once
// Where to save a window as a PDF file when there is no printer: a file
// dialog in the program, a script in tests.

#include <QString>
#include <optional>

class QWidget;

namespace kesora::chart_view {

class PdfFileChooser {
public:
    virtual ~PdfFileChooser() = default;
    // The chosen path, or nothing when the user cancels. `title` names what is
    // saved ("命式をPDFファイルに保存"); `suggestedPath` is the file offered
    // first, folder and name.
    virtual std::optional<QString> choosePdfPath(QWidget* parent, const QString& title,
                                                 const QString& suggestedPath) = 0;
};

}  // namespace kesora::chart_view
