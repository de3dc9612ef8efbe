#pragma once
// Whether the folder "database.dat" names can hold the person database:
// SQLite makes its log files beside the database, so the folder itself must
// take new files, not only the database file.

#include <QString>
#include <string>

namespace kesora::shell {

enum class DataFolderState {
    Usable,
    Missing,     // nothing of that name (a drive not plugged in, a folder moved away)
    NotAFolder,  // a file carries the name
    ReadOnly,    // no new file can be made in it
};

DataFolderState CheckDataFolder(const QString& folder);

// At start: what is wrong with the named folder, and the question whether to
// choose another one (Yes) or end Kesora (No). Lines joined by CR LF.
std::string DataFolderQuestion(DataFolderState state, const QString& folder);

// In the folder window: why the chosen folder cannot be taken.
std::string ChosenFolderRefusal(DataFolderState state, const QString& folder);

}  // namespace kesora::shell
