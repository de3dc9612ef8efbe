#pragma once
// Where the user's configuration files for Kesora ("database.dat",
// "rizazede.dat") live, found without Qt so the command line finds the same
// folder as the windows: $XDG_CONFIG_HOME/kesora, else ~/.config/kesora.

#include <filesystem>

namespace kesora {

// The folder's name under the user's configuration and data folders.
inline constexpr const char* kUserFolderName = "kesora";

// A relative $XDG_CONFIG_HOME is ignored, as the base directory rules ask, so
// the answer never depends on the current folder.
std::filesystem::path KesoraConfigFolder();

}  // namespace kesora
