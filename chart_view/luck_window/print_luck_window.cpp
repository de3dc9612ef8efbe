/*
 * Prints the luck window the way the chart is printed, with the luck window's own questions and
 * messages, the job title 大運・年運, and a suggested PDF file in the PDF folder named after the chart
 * on the sheet.
 */
#include "chart_view/luck_window/print_luck_window.hpp"

#include <QDir>

#include <array>

#include "chart_view/luck_window/luck_window.hpp"
#include "chart_view/luck_window/luck_window_layout.hpp"
#include "chart_view/printing/pdf_file_name.hpp"
#include "chart_view/printing/print_window.hpp"

namespace kesora::chart_view {

void PrintLuckWindow(LuckWindow& window, const ChartSheet& sheet, MessageBoxes& boxes, PrinterSystem& printers,
                     PdfFileChooser& pdfFiles) {
    const PrintTexts texts{
        kLuckPrintQuestion, kLuckNoPrinterQuestion,       kLuckPrintFailed,
        kLuckPdfSaved,      QStringLiteral("大運・年運"), QDir(PdfFolder()).filePath(PdfFileName(sheet, "大運・年運"))};
    // Only the print button is left off the page; it is shown again after the last box.
    const std::array<QWidget*, 1> button{window.control(LuckControl::PrintButton)};
    PrintWindow(window, button, texts, boxes, printers, pdfFiles);
}

}  // namespace kesora::chart_view
