#pragma once
// Font files the program has mapped into memory (FreeType maps each face's
// whole file and reads glyphs from it). The kernel maps pages around every
// page read, so after the first windows are drawn megabytes of font files
// stay resident although the toolkit keeps the glyphs it drew. Releasing
// them costs nothing that matters: a glyph drawn later reads its few pages
// again, from the page cache.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kesora {

struct MappedRange {
    std::uintptr_t start = 0, end = 0;
    friend bool operator==(const MappedRange&, const MappedRange&) = default;
};

// The ranges of /proc/self/maps text that map a TrueType or OpenType file
// (.ttf, .otf, .ttc, any letter case); lines that do not parse are skipped.
std::vector<MappedRange> FontFileMappings(std::string_view maps);

// Hands the pages of every mapped font file back to the system (they stay
// mapped). Returns the number of ranges released; 0 where the system cannot.
int ReleaseMappedFontPages();

}  // namespace kesora
