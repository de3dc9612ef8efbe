#pragma once
// How the main window's boxes are read: blanks trimmed, and a number taken
// from the leading decimal digits (ASCII or full-width).

#include <cstdint>
#include <optional>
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

// A box's whole text as the number it holds: blanks, digits all ASCII or all
// full-width, the box's unit ("年", "月" or "日") if written, blanks. Nothing
// for any other text, so that "1e3" or "1990.5" is never read as its digits.
// Numbers saturate as in ReadBoxNumber.
std::optional<std::int64_t> ReadBoxEntry(std::string_view text, std::string_view unit);
inline constexpr std::string_view kMonthUnit = "月";
inline constexpr std::string_view kDayUnit = "日";
// The year box as ReadBoxEntry reads it with 年, after an optional sign (a
// year below 1 is still an era year to ask about); "元" and "元年" are 1.
std::optional<std::int64_t> ReadYearEntry(std::string_view text);

inline constexpr std::int64_t kBoxNumberLimit = 999'999'999'999;

}  // namespace kesora
