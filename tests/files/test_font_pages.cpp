// Releasing the pages of mapped font files: which mappings count as font
// files, and that a released mapping leaves memory yet reads as before.
#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <sstream>

#include "files/font_pages.hpp"

using namespace kesora;

namespace {

// Resident kilobytes of the mapping that starts at `start`, from /proc/self/smaps.
long ResidentKib(const void* start) {
    // Each mapping's block in smaps opens with a header line "start-end perms ...", with the
    // addresses in lowercase hex and no 0x. Its field lines, Rss among them, follow before the
    // next header.
    std::ifstream smaps("/proc/self/smaps");
    std::ostringstream prefix;
    // std::hex prints lowercase with no 0x, the form smaps uses. The trailing '-' stops a start
    // address from matching a longer address that begins with the same digits.
    prefix << std::hex << reinterpret_cast<std::uintptr_t>(start) << '-';
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        // inside is never reset, so the first Rss line after the matching header is taken, and
        // that line belongs to this mapping. atol skips the blanks after "Rss:" and stops at "
        // kB".
        if (line.rfind(prefix.str(), 0) == 0) inside = true;
        else if (inside && line.rfind("Rss:", 0) == 0) return std::atol(line.c_str() + 4);
    }
    // Returns -1 when no mapping starts at that address, which then fails the test's >= 2000
    // check.
    return -1;
}

}  // namespace

// Registers the vector with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(std::vector<MappedRange>)

class TestFontPages : public QObject {
    Q_OBJECT
private slots:
    // Each row gives text in the maps form (range, permissions, offset, device, inode, path) and
    // the ranges FontFileMappings should return, in order.
    void fontFileMappings_data() {
        QTest::addColumn<QString>("maps");
        QTest::addColumn<std::vector<MappedRange>>("ranges");
        const QString ttf = "7f0a00000000-7f0a00600000 r--p 00000000 08:01 1234     /usr/share/fonts/ipagp.ttf";
        // The range is the header's two hex addresses taken as they stand, here 6 MiB from
        // 0x7f0a00000000 to 0x7f0a00600000.
        QTest::newRow("truetype") << ttf << std::vector<MappedRange>{{0x7f0a00000000, 0x7f0a00600000}};
        // The font suffix is matched regardless of case.
        QTest::newRow("suffix in capitals")
            << "1000-3000 r--p 00000000 08:01 7 /home/u/.fonts/Face.OTF" << std::vector<MappedRange>{{0x1000, 0x3000}};
        // The path is the rest of the line, blanks included, so a name with spaces still ends in
        // its suffix.
        QTest::newRow("collection, blanks in the path")
            << "1000-2000 r--p 00000000 08:01 7 /usr/share/fonts/Noto Sans CJK.ttc"
            << std::vector<MappedRange>{{0x1000, 0x2000}};
        // A shared library and an anonymous mapping with an empty path sit around the font line,
        // and only the font line is taken.
        QTest::newRow("several lines, one font") << "1000-2000 r-xp 00000000 08:01 7 /usr/lib/libQt6Gui.so.6\n" + ttf +
                                                        "\n4000-5000 rw-p 00000000 00:00 0 \n"
                                                 << std::vector<MappedRange>{{0x7f0a00000000, 0x7f0a00600000}};
        // Pages somebody may have written are never dropped.
        QTest::newRow("writable") << "1000-2000 rw-p 00000000 08:01 7 /tmp/x.ttf" << std::vector<MappedRange>{};
        // The write bit excludes a mapping whether it is private or shared.
        QTest::newRow("shared writable") << "1000-2000 rw-s 00000000 08:01 7 /tmp/x.ttf" << std::vector<MappedRange>{};
        // A file removed after mapping carries " (deleted)" and is not taken.
        QTest::newRow("deleted file") << "1000-2000 r--p 00000000 08:01 7 /tmp/x.ttf (deleted)"
                                      << std::vector<MappedRange>{};
        // Only the file's own suffix counts, not a directory named after fonts.
        QTest::newRow("font cache, not a font")
            << "1000-2000 r--p 00000000 08:01 7 /var/cache/fontconfig/abc-le64.cache-8" << std::vector<MappedRange>{};
        // A bracketed pseudo-name is not a path.
        QTest::newRow("suffix alone, no path")
            << "1000-2000 r--p 00000000 00:00 0 [x.ttf]" << std::vector<MappedRange>{};
        // An inverted range is rejected rather than given a negative size.
        QTest::newRow("end before start") << "3000-2000 r--p 00000000 08:01 7 /a.ttf" << std::vector<MappedRange>{};
        // Malformed lines, including a line cut off before the path, yield no range and no error.
        QTest::newRow("not hexadecimal") << "zz00-2000 r--p 00000000 08:01 7 /a.ttf" << std::vector<MappedRange>{};
        QTest::newRow("cut short") << "1000-2000 r--p 00000000" << std::vector<MappedRange>{};
        QTest::newRow("empty") << "" << std::vector<MappedRange>{};
    }
    void fontFileMappings() {
        QFETCH(QString, maps);
        QFETCH(std::vector<MappedRange>, ranges);
        // Equality of the vectors means both the ranges and their order must match.
        QVERIFY(FontFileMappings(maps.toStdString()) == ranges);
    }

    // A font file mapped the way FreeType maps one, every page read.
    void releasedPagesLeaveMemoryAndReadAsBefore() {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("face.ttf"));
        // 2 << 20 is 2 MiB, or 2048 KiB, which is why the residency check below asks for at least
        // 2000.
        constexpr std::size_t kBytes = std::size_t{2} << 20;
        std::vector<char> content(kBytes);
        // The pattern repeats every 251 bytes, which does not divide 4096, so pages differ from
        // one another. A page brought back at the wrong offset, or zero-filled, would fail the
        // memcmp.
        for (std::size_t i = 0; i < kBytes; ++i) content[i] = static_cast<char>(i * 131 % 251);
        {
            // Leaving the block closes the stream, so every byte is flushed before the file is
            // opened for mapping.
            std::ofstream out(path.constData(), std::ios::binary);
            out.write(content.data(), static_cast<std::streamsize>(kBytes));
        }
        const int fd = open(path.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // A read-only private mapping shows as r--p, the form FontFileMappings accepts.
        void* mapped = mmap(nullptr, kBytes, PROT_READ, MAP_PRIVATE, fd, 0);
        // Closing the descriptor leaves the mapping in place.
        close(fd);
        QVERIFY(mapped != MAP_FAILED);
        const auto* bytes = static_cast<const char*>(mapped);
        long sum = 0;
        // Reading one byte per 4096-byte page makes every page resident. The sum is checked so
        // these reads have a use.
        for (std::size_t i = 0; i < kBytes; i += 4096) sum += bytes[i];
        QVERIFY(sum != 0);
        QVERIFY(ResidentKib(mapped) >= 2000);

        // At least one mapping, this one, must be reported as released.
        QVERIFY(ReleaseMappedFontPages() >= 1);
        // No pages of the mapping remain resident after release.
        QCOMPARE(ResidentKib(mapped), 0L);
        // Reading again faults the pages back in from the file, so the bytes must equal what was
        // written.
        QVERIFY(std::memcmp(bytes, content.data(), kBytes) == 0);
        munmap(mapped, kBytes);
    }
};

// No QApplication is created, since nothing here draws.
QTEST_APPLESS_MAIN(TestFontPages)
#include "test_font_pages.moc"
