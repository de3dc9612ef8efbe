#pragma once
// UTF-8 decoding and encoding for the command line's output.

#include <string>
#include <string_view>

namespace kesora::cli {

inline constexpr char32_t kNotUtf8 = 0xFFFD;

// Decodes one UTF-8 sequence at s[i] and moves i past it; a malformed byte
// comes back as kNotUtf8, one byte long.
char32_t DecodeAt(std::string_view s, std::size_t& i);

void AppendUtf8(std::string& out, char32_t cp);

// Terminal columns a code point takes: two for East Asian Wide and Fullwidth
// characters (kanji, kana, full-width forms), one for the rest (half-width
// kana and the ambiguous ones, as terminals set for Japanese mostly show them).
int DisplayWidth(char32_t cp);
std::size_t DisplayWidth(std::string_view s);

// Appends `text` and spaces after it up to `columns` terminal columns.
void AppendPadded(std::string& out, std::string_view text, std::size_t columns);

}  // namespace kesora::cli
