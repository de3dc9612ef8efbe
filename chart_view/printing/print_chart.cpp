/*
 * Runs the chart window's print command. It stops with a message when the sheet no longer holds
 * the chart that was cast. Otherwise it hands the window to PrintWindow with the chart's messages,
 * the job title 命式, and a suggested file in the PDF folder.
 */
#include "chart_view/printing/print_chart.hpp"

#include <QDir>

#include <array>

#include "chart_view/chart_window/chart_window.hpp"
#include "chart_view/chart_window/chart_window_layout.hpp"
#include "chart_view/printing/pdf_file_name.hpp"
#include "chart_view/printing/print_messages.hpp"
#include "chart_view/printing/print_window.hpp"

namespace kesora::chart_view {

void PrintChart(ChartWindow& window, MessageBoxes& boxes, PrinterSystem& printers, PdfFileChooser& pdfFiles) {
    // The cells still hold the chart cast before the input changed.
    if (!window.sheet().holdsChart()) {
        boxes.inform(kChartTitle, kNoChartToPrint);
        return;
    }
    const PrintTexts texts{kPrintQuestion,         kNoPrinterQuestion,
                           kPrintFailed,           kPdfSaved,
                           QStringLiteral("命式"), QDir(PdfFolder()).filePath(PdfFileName(window.sheet()))};
    // The three picture buttons are left off the page and shown again after the last box.
    const std::array<QWidget*, 3> buttons{window.control(ChartControl::PrintButton),
                                          window.control(ChartControl::PrincipalStarButton),
                                          window.control(ChartControl::LuckButton)};
    PrintWindow(window, buttons, texts, boxes, printers, pdfFiles);
}

}  // namespace kesora::chart_view
