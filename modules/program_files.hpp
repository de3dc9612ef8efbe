#pragma once
// Where the program finds its own files: the default tune and click sound, the
// help and the shared modules. In the build tree they all lie beside the executable;
// installed, the executable is in <prefix>/bin and they are in
// <prefix>/share/kesora and <prefix>/lib/kesora. Either way the program only
// reads there, so it runs from a read-only installation.

#include <string>

namespace kesora {

struct ProgramFiles {
    std::string mediaFolder;   // the tune, the click sound and the help
    std::string moduleFolder;  // the shared modules
};

// The folders of a program whose executable lies in `executableFolder`: the
// installed layout when its media folder is there, the build tree otherwise.
ProgramFiles ProgramFilesOf(const std::string& executableFolder);

// The help's first page, in the media folder's "help" folder.
std::string HelpFileOf(const ProgramFiles& files);

}  // namespace kesora
