#include "modules/program_files.hpp"

#include <filesystem>
#include <system_error>

namespace kesora {

namespace fs = std::filesystem;

ProgramFiles ProgramFilesOf(const std::string& executableFolder) {
    const fs::path program(executableFolder);
    const fs::path media = (program / KESORA_MEDIA_FROM_PROGRAM).lexically_normal();
    std::error_code unreadable;
    if (!fs::is_directory(media, unreadable)) return {executableFolder, executableFolder};
    const fs::path modules = (program / KESORA_MODULES_FROM_PROGRAM).lexically_normal();
    return {media.string(), modules.string()};
}

std::string HelpFileOf(const ProgramFiles& files) {
    return (fs::path(files.mediaFolder) / "help" / "index.html").string();
}

}  // namespace kesora
