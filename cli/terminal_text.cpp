#include "cli/terminal_text.hpp"

#include "cli/utf8.hpp"

namespace kesora::cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& out, unsigned value) {
    out += "\\x";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

void AppendCodePointEscape(std::string& out, char32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
}

// Marks and embeddings that reorder what follows them: a name could make the
// rest of the line read backwards.
bool IsBidiControl(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = DecodeAt(text, i);
        if (cp == kNotUtf8 && i - start == 1) {
            AppendByteEscape(out, static_cast<unsigned char>(text[start]));
        } else if (cp < 0x20 || cp == 0x7F) {
            AppendByteEscape(out, static_cast<unsigned>(cp));
        } else if ((cp >= 0x80 && cp <= 0x9F) || IsBidiControl(cp)) {
            AppendCodePointEscape(out, cp);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace kesora::cli
