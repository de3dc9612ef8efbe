#pragma once
// "database.dat": one line naming the folder chosen at the first run. Only
// whether it is blank matters at start-up.

#include <QString>
#include <optional>

namespace kesora::shell {

inline constexpr const char* kDatabaseLocationFile = "database.dat";

// The file's first line (ended by CR LF, LF or CR) as it stands, without the
// pair of quotes an earlier build may have put around it; empty when the file
// is missing, unreadable, not a regular file or its line blank — all of which
// mean a first run.
QString ReadDatabaseLocation(const QString& path);

// Replaces the file with `folder` as its one line (CR LF ended, in the
// system's encoding) in one step: a reader sees the old file or the new one,
// never a part. A folder that starts or ends with a blank, or starts with a
// quote, is written in quotes so that it reads back the same. On failure
// (also for a name with a line break, which one line cannot hold), the reason
// for the user; the old file stays.
std::optional<QString> WriteDatabaseLocation(const QString& path, const QString& folder);

}  // namespace kesora::shell
