#pragma once
// The user's folders for Kesora, after the freedesktop base directories:
// the configuration folder (~/.config/kesora) holds "database.dat" and
// "rizazede.dat"; the data folder (~/.local/share/kesora) is what the
// first-run window proposes for the person database. Neither is made here:
// each is created when something is first written into it.

#include <QString>

namespace kesora::shell {

QString UserConfigFolder();
QString ProposedDataFolder();

QString DatabaseLocationFile();  // "database.dat" in the configuration folder
QString SettingsFile();          // "rizazede.dat" in the configuration folder

// The folder a "database.dat" line names, as an absolute, clean path; a
// relative line is taken from the home folder, never the current one.
QString DataFolderNamed(const QString& line);

}  // namespace kesora::shell
