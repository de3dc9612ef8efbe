#include "cli/terminal_text.hpp"

#include "cli/utf8.hpp"

namespace kesora::cli {

namespace {

void AppendEscape(std::string& out, const char* prefix, unsigned value) {
    constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = DecodeAt(text, i);
        if (cp == kNotUtf8 && i - start == 1) {
            AppendEscape(out, "\\x", static_cast<unsigned char>(text[start]));
        } else if (cp < 0x20 || cp == 0x7F) {
            AppendEscape(out, "\\x", static_cast<unsigned>(cp));
        } else if (cp >= 0x80 && cp <= 0x9F) {
            AppendEscape(out, "\\u00", static_cast<unsigned>(cp));
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace kesora::cli
