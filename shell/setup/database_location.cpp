#include "shell/setup/database_location.hpp"

#include <QFile>
#include <QSaveFile>
#include <string_view>

#include "files/regular_file.hpp"

namespace kesora::shell {

namespace {

// One folder path; a longer first line is not a location file.
constexpr qint64 kMaxLineBytes = qint64{64} * 1024;

constexpr QChar kQuote = QLatin1Char('"');

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

bool IsQuoted(const QString& line) { return line.size() >= 2 && line.startsWith(kQuote) && line.endsWith(kQuote); }

// Blanks at either end would be lost to an editor or a reader that trims, and
// a quote at the start would be taken for the quotes of an earlier build.
bool NeedsQuotes(const QString& folder) {
    return !folder.isEmpty() && (folder.front().isSpace() || folder.back().isSpace() || folder.front() == kQuote);
}

}  // namespace

QString ReadDatabaseLocation(const QString& path) {
    const auto text = ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxLineBytes, Oversized::ReadPrefix);
    if (!text) return {};
    const std::string_view line = FirstLine(*text);
    const QString folder = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    // trimmed() also takes the ideographic space a Japanese keyboard types.
    if (folder.trimmed().isEmpty()) return {};
    // Earlier builds may have written the path in quotes.
    return IsQuoted(folder) ? folder.mid(1, folder.size() - 2) : folder;
}

std::optional<QString> WriteDatabaseLocation(const QString& path, const QString& folder) {
    if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')))
        return QStringLiteral("フォルダの名前に改行が含まれています");
    const QString line = NeedsQuotes(folder) ? kQuote + folder + kQuote : folder;
    const QByteArray bytes = line.toLocal8Bit() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // commit() alone can miss a short write on a full disk, so the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString();
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace kesora::shell
