#include "files/font_pages.hpp"

#include <sys/mman.h>

#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace kesora {

namespace {

bool EndsWithFontSuffix(std::string_view path) {
    constexpr std::array<std::string_view, 3> kSuffixes = {".ttf", ".otf", ".ttc"};
    for (const std::string_view suffix : kSuffixes) {
        if (path.size() < suffix.size()) continue;
        const std::string_view tail = path.substr(path.size() - suffix.size());
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i)
            if ((tail[i] | 0x20) != suffix[i]) same = false;  // ASCII letters in any case
        if (same) return true;
    }
    return false;
}

// "7f0a12345000-7f0a12400000 r--p 00000000 08:01 1234  /usr/share/fonts/x.ttf"
std::optional<MappedRange> RangeOfLine(std::string_view line) {
    const std::size_t dash = line.find('-');
    const std::size_t space = line.find(' ');
    if (dash == std::string_view::npos || space == std::string_view::npos || dash > space) return std::nullopt;
    MappedRange range;
    const auto [startEnd, startError] = std::from_chars(line.data(), line.data() + dash, range.start, 16);
    const auto [endEnd, endError] = std::from_chars(line.data() + dash + 1, line.data() + space, range.end, 16);
    if (startError != std::errc{} || endError != std::errc{} || startEnd != line.data() + dash ||
        endEnd != line.data() + space || range.end <= range.start)
        return std::nullopt;
    // Only what nobody writes: dropping such pages loses nothing.
    if (line.substr(space + 1, 2) != "r-" || line.substr(space + 1, 4).find('w') != std::string_view::npos)
        return std::nullopt;
    // The path is the sixth field and runs to the end of the line.
    std::size_t at = space;
    for (int field = 1; field < 5; ++field) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return std::nullopt;
        at = line.find(' ', at);
        if (at == std::string_view::npos) return std::nullopt;
    }
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos || line[at] != '/') return std::nullopt;
    if (!EndsWithFontSuffix(line.substr(at))) return std::nullopt;
    return range;
}

}  // namespace

std::vector<MappedRange> FontFileMappings(std::string_view maps) {
    std::vector<MappedRange> ranges;
    while (!maps.empty()) {
        const std::size_t end = maps.find('\n');
        if (const auto range = RangeOfLine(maps.substr(0, end))) ranges.push_back(*range);
        if (end == std::string_view::npos) break;
        maps.remove_prefix(end + 1);
    }
    return ranges;
}

int ReleaseMappedFontPages() {
    std::ifstream file("/proc/self/maps");
    std::stringstream maps;
    maps << file.rdbuf();
    int released = 0;
    for (const MappedRange& range : FontFileMappings(maps.str())) {
        void* start = reinterpret_cast<void*>(range.start);
        const std::size_t length = range.end - range.start;
        // The pages leave this program but stay in the page cache, so a glyph
        // read later finds them there; and from now on a read maps only its
        // own page, not the 64 KB around it.
        if (madvise(start, length, MADV_DONTNEED) == 0) ++released;
        madvise(start, length, MADV_RANDOM);
    }
    return released;
}

}  // namespace kesora
