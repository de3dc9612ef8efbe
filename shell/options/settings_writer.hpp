#pragma once
// Saving "rizazede.dat" so that a crash or a full disk never leaves a
// half-written file: the lines go to a new file in the same folder, which is
// flushed to the disk and then takes the old one's place in one step. Only a
// regular file is ever replaced; a link is followed to the file it names.

#include <QString>
#include <optional>

#include "settings/settings.hpp"

namespace kesora::shell {

enum class WriteFailure {
    CannotCreate,    // the folder takes no new file
    NotRegularFile,  // the name holds a folder, a FIFO, a device, or a link to none
    NoSpace,         // the disk (or the user's quota) is full
    WriteFailed,     // writing stopped part-way for another reason
    ReplaceFailed,   // the new file could not take the old one's place
};

// Nothing when the file now holds `settings`; otherwise the old file is untouched.
std::optional<WriteFailure> WriteSettingsFile(const QString& path, const Settings& settings);

}  // namespace kesora::shell
