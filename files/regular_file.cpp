#include "files/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "files/owned_fd.hpp"

namespace kesora {

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           Oversized oversized) {
    return ReadRegularFileOrWhy(path, maxBytes, oversized).bytes;
}

RegularFileRead ReadRegularFileOrWhy(const std::filesystem::path& path, std::size_t maxBytes, Oversized oversized) {
    const auto failed = [](ReadFailure why) { return RegularFileRead{std::nullopt, why}; };
    if (path.empty()) return failed(ReadFailure::Missing);
    // Opening a FIFO without O_NONBLOCK waits for a writer; the type is checked
    // on what was opened, so a name swapped meanwhile cannot slip through.
    const OwnedFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failed(ReadFailure::Missing);
        // A socket, or a device with nothing behind it.
        if (error == ENXIO || error == ENODEV) return failed(ReadFailure::NotRegularFile);
        return failed(ReadFailure::Unreadable);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failed(ReadFailure::Unreadable);
    if (!S_ISREG(info.st_mode)) return failed(ReadFailure::NotRegularFile);
    if (oversized == Oversized::Refuse && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return failed(ReadFailure::Oversized);

    // One byte more than allowed tells a file that grew since fstat.
    const std::size_t wanted = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string bytes(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), wanted), '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() >= wanted) break;
            bytes.resize(std::min(wanted, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(ReadFailure::Unreadable);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (got > maxBytes) {
        if (oversized == Oversized::Refuse) return failed(ReadFailure::Oversized);
        bytes.resize(maxBytes);
    }
    return {std::move(bytes), ReadFailure::Missing};
}

}  // namespace kesora
