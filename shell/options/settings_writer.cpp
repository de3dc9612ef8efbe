#include "shell/options/settings_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <string>

#include "files/owned_fd.hpp"

namespace kesora::shell {

namespace {

WriteFailure FailureOf(int error, WriteFailure otherwise) {
    return error == ENOSPC || error == EDQUOT ? WriteFailure::NoSpace : otherwise;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename survive a power cut.
void SyncFolder(const QByteArray& folder) {
    const OwnedFd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<WriteFailure> WriteSettingsFile(const QString& path, const Settings& settings) {
    // A link is followed, so that a settings file kept elsewhere stays where it is.
    QString target = path;
    mode_t mode = NewFileMode();
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            target = QFileInfo(path).canonicalFilePath();
            if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &info) != 0)
                return WriteFailure::NotRegularFile;
        }
        if (!S_ISREG(info.st_mode)) return WriteFailure::NotRegularFile;
        mode = info.st_mode & 07777;
    }

    const QByteArray finalName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    QByteArray scratch = finalName + ".new-XXXXXX";
    const OwnedFd file(::mkostemp(scratch.data(), O_CLOEXEC));
    if (file.get() < 0) return FailureOf(errno, WriteFailure::CannotCreate);
    const auto failed = [&](WriteFailure failure) {
        ::unlink(scratch.constData());
        return failure;
    };
    const std::string text = FormatSettings(settings);
    if (!WriteAll(file.get(), text) || ::fsync(file.get()) != 0)
        return failed(FailureOf(errno, WriteFailure::WriteFailed));
    if (::fchmod(file.get(), mode) != 0) return failed(WriteFailure::WriteFailed);
    if (::rename(scratch.constData(), finalName.constData()) != 0) return failed(WriteFailure::ReplaceFailed);
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace kesora::shell
