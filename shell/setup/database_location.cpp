#include "shell/setup/database_location.hpp"

#include <QFile>
#include <QSaveFile>
#include <string_view>

#include "files/regular_file.hpp"

namespace kesora::shell {

namespace {
// One folder path; a longer first line is not a location file.
constexpr qint64 kMaxLineBytes = qint64{64} * 1024;
}  // namespace

QString ReadDatabaseLocation(const QString& path) {
    const auto text = ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxLineBytes, Oversized::ReadPrefix);
    if (!text) return {};
    const std::string_view line = std::string_view(*text).substr(0, text->find('\n'));
    QString item = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    item = item.left(item.indexOf(QLatin1Char(',')));
    // trimmed() also takes the ideographic space a Japanese keyboard types.
    return item.trimmed();
}

std::optional<QString> WriteDatabaseLocation(const QString& path, const QString& folder) {
    const QByteArray line = folder.toLocal8Bit() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // commit() alone can miss a short write on a full disk, so the flush is checked first.
    if (file.write(line) != line.size() || !file.flush()) return file.errorString();
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace kesora::shell
