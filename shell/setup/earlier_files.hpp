#pragma once
// Earlier builds of Kesora kept "database.dat" and "rizazede.dat" in the
// folder they were started in, and the person database beside the program,
// whatever "database.dat" named. A user coming from one keeps their setup
// and their people: the files are copied (never moved) once, on the first
// start that finds no "database.dat" in the configuration folder, when the
// old "database.dat" names a folder that is there.

#include <QString>

namespace kesora::shell {

struct EarlierFiles {
    QString startFolder;    // where the earlier build was started: its two setting files
    QString programFolder;  // where it kept the person database
};

// Copies what is there and not yet in the new places; anything that cannot
// be copied stays where it was and is left for the user.
void CopyEarlierFiles(const EarlierFiles& earlier, const QString& configFolder);

}  // namespace kesora::shell
