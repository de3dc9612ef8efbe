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

}  // namespace kesora::cli
