/*
 * Builds the PDF file name offered for a printed window and picks the folder it is offered in.
 * PdfFileName joins the kind, the cleaned person's name and the heading's date with underscores,
 * leaving out whichever of the last two is empty. SafeName and DateOf read the sheet's cells and
 * return an empty string instead of failing.
 */
#include "chart_view/printing/pdf_file_name.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/box_text.hpp"
#include "engine/cycle.hpp"
#include "engine/entry_checks.hpp"

namespace kesora::chart_view {

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Characters on the refused list, and those of invisible, line-breaking or unassigned categories,
// are replaced by "_" rather than dropped, so the name keeps its length.
bool Unsafe(char32_t c) {
    static constexpr std::u32string_view kRefused = U"/\\:*?\"<>|";
    if (kRefused.find(c) != std::u32string_view::npos) return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:  // C0, DEL and C1
    case QChar::Other_Format:   // direction overrides could show another extension
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:  // a lone half of a pair
    case QChar::Other_NotAssigned: return true;
    default: return false;
    }
}

QString SafeName(std::string_view typed) {
    const QString trimmed = FromUtf8(TrimBlanks(typed));
    // The placeholder shown in an empty name box counts as no name.
    if (trimmed == FromUtf8(kNamePlaceholder)) return {};
    QString safe;
    int kept = 0;
    for (const char32_t c : trimmed.toUcs4()) {
        // The count is of code points, not UTF-16 units, so a 45-character name keeps its first 40
        // and a pair is never split.
        if (kept++ == kMaxNameInFileName) break;
        safe += Unsafe(c) ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
    }
    return safe;
}

// 昭和59年2月4日, 令和元年5月1日, 1990年1月5日: the date as the heading names
// it, in plain digits; nothing when the heading holds no date.
QString DateOf(const ChartSheet& sheet) {
    const std::int64_t year = ReadYearNumber(sheet.text(Cell::Year));
    const std::int64_t month = ReadBoxNumber(sheet.text(Cell::Month));
    const std::int64_t day = ReadBoxNumber(sheet.text(Cell::Day));
    if (year <= 0 || month <= 0 || day <= 0) return {};
    const std::optional<Era> era = EraFromName(TrimBlanks(sheet.text(Cell::Era)));
    QString date;
    // Any era but Seireki prefixes its name, and its year 1 is written 元 (令和 1 gives 令和元年).
    // Seireki, or an era that does not read, gives the plain year.
    if (era && *era != Era::Seireki)
        date = FromUtf8(EraName(*era)) + (year == 1 ? QStringLiteral("元") : QString::number(year));
    else date = QString::number(year);
    return date + QStringLiteral("年%1月%2日").arg(month).arg(day);
}

}  // namespace

QString PdfFileName(const ChartSheet& sheet, std::string_view kind) {
    QStringList parts{FromUtf8(kind)};
    // For example, 命式 with the name 山田花子 and no readable date gives 命式_山田花子.pdf.
    for (const QString& part : {SafeName(sheet.text(Cell::Name)), DateOf(sheet)})
        if (!part.isEmpty()) parts << part;
    return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}

QString PdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace kesora::chart_view
