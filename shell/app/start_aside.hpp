#pragma once
// Start-up work that needs no window, done on threads of its own while the
// main thread connects to the display and builds the main window. Each
// piece would otherwise be done, the same way, by the toolkit on the main
// thread on the way to the first paint; if a piece is not finished when the
// toolkit gets there, the toolkit waits for it or does it again, so the
// start is never slower than without it, only shorter on a machine with a
// second core.

#include <QFont>
#include <QImage>
#include <QList>
#include <future>
#include <thread>
#include <vector>

namespace kesora::shell {

// The threads of the start's work aside.
class WorkAside {
public:
    void add(std::jthread thread) { threads_.push_back(std::move(thread)); }
    // Waits for them all, then hands the memory they used and freed back to
    // the system: each thread allocated from an arena of its own, which the C
    // library would otherwise keep for good.
    void finish();

private:
    std::vector<std::jthread> threads_;
};

// Before the application object: reads the font configuration and its
// caches (fontconfig), which the first text box needs.
[[nodiscard]] std::jthread ReadFontConfigurationAside();

// Once the application object exists: connects to the session bus, which
// the accessibility bridge asks for when the first window is built. Waits
// as long as the toolkit would, and no longer.
[[nodiscard]] std::jthread ConnectSessionBusAside();

// Once the application's font is set: the font database, and the faces each
// font falls back on for the characters it lacks, script by script, which the
// first text box and the first paint need.
[[nodiscard]] std::jthread ResolveFontsAside(QList<QFont> fonts);

// Once the application object exists: the title bar's icon picture, read and
// decoded.
[[nodiscard]] std::future<QImage> ReadSmallProgramPictureAside();

// Once the application object exists: loads the toolkit's image format
// plugins, which the menu bar's standard icon has loaded by guessing the
// format of its picture.
[[nodiscard]] std::jthread LoadImageFormatPluginsAside();

// Once the application object exists: loads the SQLite driver of the person
// database (the plugin and SQLite itself), without opening any file.
[[nodiscard]] std::jthread LoadDatabaseDriverAside();

}  // namespace kesora::shell
