#include "shell/app/plugin_preload.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kesora::shell {

namespace {

// The person database's driver, and the image formats: the menu bar's
// extension button reads its picture by guessing the format, which loads
// every image format plugin there is.
void LoadPlugins(const std::filesystem::path& folder) {
    // Loaded the way Qt loads plugins, and kept: Qt's own load then only
    // takes another reference.
    const auto load = [](const std::filesystem::path& file) { dlopen(file.c_str(), RTLD_LAZY); };
    load(folder / "sqldrivers" / "libqsqlite.so");
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "imageformats", none))
        if (entry.path().extension() == ".so") load(entry.path());
}

}  // namespace

PluginPreload::PluginPreload(const QString& pluginFolder)
    : thread_(LoadPlugins, std::filesystem::path(pluginFolder.toStdString())) {}

PluginPreload::~PluginPreload() { thread_.join(); }

}  // namespace kesora::shell
