#include "engine/box_text.hpp"

namespace kesora {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Full-width digits are U+FF10..U+FF19: EF BC 90..99 in UTF-8.
// Returns the digit's value and its length in bytes, or length 0.
struct Digit {
    int value = 0;
    std::size_t length = 0;
};

Digit DigitAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= '0' && c <= '9') return {c - '0', 1};
    if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBC) {
        const auto d = static_cast<unsigned char>(s[i + 2]);
        if (d >= 0x90 && d <= 0x99) return {d - 0x90, 3};
    }
    return {};
}

}  // namespace

std::string_view TrimBlankEnds(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
        else if (text.starts_with(kIdeographicSpace)) text.remove_prefix(kIdeographicSpace.size());
        else break;
    }
    for (;;) {
        if (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
        else if (text.ends_with(kIdeographicSpace)) text.remove_suffix(kIdeographicSpace.size());
        else break;
    }
    return text;
}

namespace {

// The trimmed text without its sign, if any; true when the sign was a minus.
bool TakeSign(std::string_view& s) {
    s = TrimBlanks(s);
    if (s.starts_with("-") || s.starts_with("+")) {
        const bool negative = s.front() == '-';
        s.remove_prefix(1);
        return negative;
    }
    if (s.starts_with("－") || s.starts_with("＋")) {
        const bool negative = s.starts_with("－");
        s.remove_prefix(3);
        return negative;
    }
    return false;
}

}  // namespace

bool HoldsBoxNumber(std::string_view text) {
    TakeSign(text);
    return !text.empty() && DigitAt(text, 0).length != 0;
}

std::int64_t ReadBoxNumber(std::string_view text) {
    std::string_view s = text;
    const bool negative = TakeSign(s);
    std::int64_t value = 0;
    for (std::size_t i = 0; i < s.size();) {
        const Digit d = DigitAt(s, i);
        if (d.length == 0) break;
        value = value * 10 + d.value;
        if (value > kBoxNumberLimit) value = kBoxNumberLimit;
        i += d.length;
    }
    return negative ? -value : value;
}

namespace {

constexpr std::string_view kFirstYearWord = "元";

bool StartsWithFirstYearWord(std::string_view text) {
    const std::string_view t = TrimBlanks(text);
    if (!t.starts_with(kFirstYearWord)) return false;
    const std::string_view rest = t.substr(kFirstYearWord.size());
    return rest.empty() || DigitAt(rest, 0).length == 0;
}

}  // namespace

std::int64_t ReadYearNumber(std::string_view text) { return StartsWithFirstYearWord(text) ? 1 : ReadBoxNumber(text); }

namespace {

// The number spelled by s, all of it digits of one width; nothing otherwise.
std::optional<std::int64_t> ReadDigitsOfOneWidth(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const std::size_t width = DigitAt(s, 0).length;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < s.size();) {
        const Digit d = DigitAt(s, i);
        if (d.length == 0 || d.length != width) return std::nullopt;
        value = value * 10 + d.value;
        if (value > kBoxNumberLimit) value = kBoxNumberLimit;
        i += d.length;
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> ReadBoxEntry(std::string_view text, std::string_view unit) {
    std::string_view s = TrimBlanks(text);
    if (s.ends_with(unit)) s.remove_suffix(unit.size());
    return ReadDigitsOfOneWidth(s);
}

std::optional<std::int64_t> ReadYearEntry(std::string_view text) {
    constexpr std::string_view kYearUnit = "年";
    std::string_view s = TrimBlanks(text);
    if (s == kFirstYearWord || s == "元年") return 1;
    if (s.ends_with(kYearUnit)) s.remove_suffix(kYearUnit.size());
    bool negative = false;
    for (const std::string_view sign : {"-", "－", "+", "＋"}) {
        if (!s.starts_with(sign)) continue;
        negative = sign == "-" || sign == "－";
        s.remove_prefix(sign.size());
        break;
    }
    const std::optional<std::int64_t> value = ReadDigitsOfOneWidth(s);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace kesora
