#pragma once
// The luck window's print picture: the window on one page without the
// picture, to the default printer or, without one, to a PDF file, as the
// chart is printed.

#include <string_view>

#include "engine/chart_sheet.hpp"
#include "engine/message_boxes.hpp"

namespace kesora::chart_view {

class LuckWindow;
class PdfFileChooser;
class PrinterSystem;

inline constexpr std::string_view kLuckPrintQuestion = "大運・年運が印刷されます。よろしいですか。";
inline constexpr std::string_view kLuckNoPrinterQuestion =
    "プリンタが設定されていないため、大運・年運を印刷できません。\r\n"
    "代わりに大運・年運をPDFファイルとして保存しますか。";
inline constexpr std::string_view kLuckPrintFailed =
    "大運・年運を印刷できませんでした。\r\nプリンタの状態と設定を確かめてください。";
inline constexpr std::string_view kLuckPdfSaved = "大運・年運をPDFファイルに保存しました。";

// The PDF file offered is named after the person and date of the chart on `sheet`.
void PrintLuckWindow(LuckWindow& window, const ChartSheet& sheet, MessageBoxes& boxes, PrinterSystem& printers,
                     PdfFileChooser& pdfFiles);

}  // namespace kesora::chart_view
