#pragma once
// Printing a window as it looks on the screen, on one page: after a Yes, the
// picture buttons are hidden, the page goes to the default printer as one
// job, and only then comes the box on how it came out. With no printer the
// same page may be saved as a PDF file; a job the printer system refuses is
// reported as such. The chart window and the luck window print this way.

#include <QString>
#include <span>
#include <string_view>

#include "engine/message_boxes.hpp"

class QWidget;

namespace kesora::chart_view {

class PdfFileChooser;
class PrinterSystem;

// What a window's printing says and what its job and file are called.
struct PrintTexts {
    std::string_view question;
    std::string_view noPrinterQuestion;
    std::string_view failed;
    std::string_view pdfSaved;
    QString jobTitle;
    QString suggestedFile;
};

// `hidden`: the controls left off the page, shown again after the last box.
void PrintWindow(QWidget& window, std::span<QWidget* const> hidden, const PrintTexts& texts, MessageBoxes& boxes,
                 PrinterSystem& printers, PdfFileChooser& pdfFiles);

}  // namespace kesora::chart_view
