/*
 * Prints any window on one page. PrintWindow asks first and hides the given controls. It then
 * either writes the window to a PDF in a temporary folder and submits it to the default printer,
 * or, with no printer, offers to save the page as a PDF file the user chooses. Each path that goes
 * on past the question ends in one message box, and the controls come back only after it.
 */
#include "chart_view/printing/print_window.hpp"

#include <QTemporaryDir>
#include <QWidget>
#include <string>

#include "chart_view/printing/chart_page.hpp"
#include "chart_view/printing/pdf_file_chooser.hpp"
#include "chart_view/printing/print_messages.hpp"
#include "chart_view/printing/printer_system.hpp"
#include "forms/qt_message_boxes.hpp"

namespace kesora::chart_view {

namespace {

// The PDF file of a window saved instead of printed: A4 upright, as most printers here take.
const QPageLayout kPdfFilePage(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                               QPageLayout::Millimeter);
constexpr int kPdfFileResolution = 1200;

// The second line is added after a break only when it is not empty, so an empty problem text
// leaves just the first message.
std::string Lines(std::string_view first, const QString& second) {
    std::string text(first);
    if (!second.isEmpty()) {
        text += kLineBreak;
        text += second.toStdString();
    }
    return text;
}

void PrintToDefaultPrinter(QWidget& window, const PrintTexts& texts, MessageBoxes& boxes, PrinterSystem& printers,
                           const DefaultPrinter& printer) {
    // The temporary folder and page.pdf are removed when spool leaves scope, after submit has
    // returned.
    QTemporaryDir spool;
    const QString pdf = spool.filePath(QStringLiteral("page.pdf"));
    // The page takes the printer's own paper, margins and resolution; an unusable temporary folder
    // counts as a failure.
    if (!spool.isValid() || !WriteChartPdf(window, pdf, printer.page, printer.resolution, texts.jobTitle)) {
        boxes.inform(kChartTitle, texts.failed);
        return;
    }
    const PrintJob job = printers.submit(printer, pdf, texts.jobTitle);
    if (!job.accepted) {
        boxes.inform(kChartTitle, Lines(texts.failed, job.problem));
        return;
    }
    boxes.inform(kChartTitle, kPrintDone);
}

void SaveAsPdfInstead(QWidget& window, const PrintTexts& texts, MessageBoxes& boxes, PdfFileChooser& pdfFiles) {
    if (boxes.ask(kChartTitle, texts.noPrinterQuestion) != Answer::Yes) return;
    const std::optional<QString> path =
        pdfFiles.choosePdfPath(&window, texts.jobTitle + QStringLiteral("をPDFファイルに保存"), texts.suggestedFile);
    // A cancelled dialog ends the command without a box.
    if (!path) return;
    if (!WriteChartPdf(window, *path, kPdfFilePage, kPdfFileResolution, texts.jobTitle)) {
        boxes.inform(kChartTitle, Lines(kPdfFailed, *path));
        return;
    }
    boxes.inform(kChartTitle, Lines(texts.pdfSaved, *path));
}

}  // namespace

void PrintWindow(QWidget& window, std::span<QWidget* const> hidden, const PrintTexts& texts, MessageBoxes& boxes,
                 PrinterSystem& printers, PdfFileChooser& pdfFiles) {
    const forms::BoxesOver overTheWindow(&window);
    if (boxes.ask(kChartTitle, texts.question) != Answer::Yes) return;

    // The controls are hidden before either path draws the window, so both the printout and the
    // PDF file leave them out.
    for (QWidget* control : hidden) control->setVisible(false);
    if (const std::optional<DefaultPrinter> printer = printers.defaultPrinter()) {
        PrintToDefaultPrinter(window, texts, boxes, printers, *printer);
    } else {
        SaveAsPdfInstead(window, texts, boxes, pdfFiles);
    }
    // The buttons come back only once the last box is closed.
    for (QWidget* control : hidden) control->setVisible(true);
}

}  // namespace kesora::chart_view
