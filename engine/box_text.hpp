#pragma once
// How the main window's boxes are read: blanks trimmed, and a number taken
// from the leading decimal digits (ASCII or full-width).

#include <cstdint>
#include <string_view>

namespace kesora {

// Removes ASCII blanks (space, tab, CR, LF) and ideographic spaces at both ends.
std::string_view TrimBlankEnds(std::string_view text);
// Inline because nearly every text has no blank at either end and a chart run
// trims some twenty: an ideographic space starts with E3 and ends with 80, and
// a text whose ends are neither these nor an ASCII blank is returned as it is.
inline std::string_view TrimBlanks(std::string_view text) {
    if (text.empty()) return text;
    const auto mayBeBlank = [](char c, char ideographicEnd) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ideographicEnd;
    };
    if (!mayBeBlank(text.front(), '\xE3') && !mayBeBlank(text.back(), '\x80')) return text;
    return TrimBlankEnds(text);
}

// The leading decimal number of the trimmed text, with an optional sign
// (+, -, ＋, －); 0 when there is none. Digits may be ASCII or full-width,
// and very long numbers saturate at ±kBoxNumberLimit.
std::int64_t ReadBoxNumber(std::string_view text);

// The trimmed text starts with a number (after an optional sign), so that
// ReadBoxNumber reads it rather than falling back to 0.
bool HoldsBoxNumber(std::string_view text);

// The year box reads as ReadBoxNumber does, except that 元 (an era's first
// year) reads as 1 when it leads the trimmed text and no digit follows it:
// "元", "元年" and "　元 " are 1; "元5" and "-元" are not years.
std::int64_t ReadYearNumber(std::string_view text);
bool HoldsYearNumber(std::string_view text);

inline constexpr std::int64_t kBoxNumberLimit = 999'999'999'999;

}  // namespace kesora
