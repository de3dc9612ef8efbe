#pragma once
// Reading the program's small input files (settings, database location,
// click sound, tune) so that no file can stall the program: whatever the name
// leads to (after links) must be a regular file, and it is opened without
// waiting, so a FIFO or a device of that name reads as an unreadable file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kesora {

enum class Oversized {
    Refuse,      // a longer file reads as unreadable
    ReadPrefix,  // a longer file gives its first `maxBytes` bytes
};

// The file's bytes, at most `maxBytes` of them; nothing when the name leads to
// no file, to anything but a regular file, or to one that cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           Oversized oversized = Oversized::Refuse);

enum class ReadFailure {
    Missing,         // no such name, or a link that leads nowhere
    NotRegularFile,  // a folder, a FIFO, a device
    Unreadable,      // no permission, or reading failed
    Oversized,       // longer than allowed, with Oversized::Refuse
};

// As ReadRegularFile, telling why nothing was read.
struct RegularFileRead {
    std::optional<std::string> bytes;
    ReadFailure failure = ReadFailure::Missing;  // when `bytes` is empty
};
RegularFileRead ReadRegularFileOrWhy(const std::filesystem::path& path, std::size_t maxBytes,
                                     Oversized oversized = Oversized::Refuse);

}  // namespace kesora
