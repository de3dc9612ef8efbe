#pragma once
// Loads, on a thread of its own, the Qt plugins the main window's
// construction loads later anyway, so that their loading (and the libraries
// they pull in: SQLite, the JPEG library) overlaps the start-up's waits on the
// X server and the session bus instead of adding to them. Qt, asking for the
// same files later, finds them already in memory.

#include <QString>
#include <thread>

namespace kesora::shell {

class PluginPreload {
public:
    // pluginFolder: Qt's plugin folder (QLibraryInfo::PluginsPath).
    explicit PluginPreload(const QString& pluginFolder);
    ~PluginPreload();  // waits for the thread: never unloads anything
    PluginPreload(const PluginPreload&) = delete;
    PluginPreload& operator=(const PluginPreload&) = delete;

private:
    std::thread thread_;
};

}  // namespace kesora::shell
