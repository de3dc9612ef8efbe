#include "files/config_folder.hpp"

#include <cstdlib>

namespace kesora {

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::filesystem::path KesoraConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome)) return std::filesystem::path(configHome) / kUserFolderName;
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = IsAbsolute(home) ? home : "/";
    return base / ".config" / kUserFolderName;
}

}  // namespace kesora
