#pragma once
// Where a chart saved as a PDF file is offered: named after the person and
// the birth date as typed (命式_山田花子_昭和59年2月4日.pdf), in the user's
// documents folder.

#include <QString>

#include <string_view>

#include "engine/chart_sheet.hpp"

namespace kesora::chart_view {

// From the chart's heading. Characters a file name cannot hold or that would
// mislead (path separators, the characters other systems refuse, control and
// format characters) become "_"; an empty name is left out, and a long one is
// cut so the name stays well inside what file systems take.
// `kind` names what was printed (命式, 大運・年運).
QString PdfFileName(const ChartSheet& sheet, std::string_view kind = "命式");

// The user's documents folder when it exists, else the home folder.
QString PdfFolder();

inline constexpr int kMaxNameInFileName = 40;  // characters of the person's name

}  // namespace kesora::chart_view
