#pragma once
// A star list is what a special-star box holds: one item per star, each
// "・" + star name + CR LF, in the order of the rule that produced it; the
// empty string means no star. Rules append to a caller's buffer so that a
// chart's boxes are built without allocating.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kesora {

inline constexpr std::string_view kStarItemMark = "・";
inline constexpr std::string_view kStarItemEnd = "\r\n";

// Every special star any rule gives, each once: an item is numbered by its
// place here, so that a box can tell a star it already lists.
inline constexpr std::array<std::string_view, 24> kSpecialStarNames{
    "大極貴神", "天乙貴神", "福星貴神", "天厨貴神", "天官貴神", "暗禄",   "羊刃", "飛刃",
    "天徳貴神", "月徳貴神", "天徳合",   "月徳合",   "華蓋",     "咸池",   "劫殺", "孤辰",
    "寡宿",     "血刃",     "因獄",     "亡神",     "六害",     "白虎殺", "駅馬", "凶馬",
};

// One star's item, spelled out once at compile time so that listing the star is a single copy.
class StarItem {
public:
    constexpr StarItem() = default;
    constexpr explicit StarItem(std::string_view name) {
        if (name.empty() || kStarItemMark.size() + name.size() + kStarItemEnd.size() > kCapacity)
            throw "a star name does not fit a star-list item";
        put(kStarItemMark);
        put(name);
        put(kStarItemEnd);
        std::size_t number = 0;
        while (number < kSpecialStarNames.size() && kSpecialStarNames[number] != name) ++number;
        if (number == kSpecialStarNames.size()) throw "a star rule names a star missing from kSpecialStarNames";
        bit_ = std::uint32_t{1} << number;
    }

    constexpr std::string_view text() const { return {chars_.data(), size_}; }
    // One bit, the star's own among all special stars.
    constexpr std::uint32_t bit() const { return bit_; }

    // Four kanji, the longest star name, plus the mark and the line end.
    static constexpr std::size_t kCapacity = 20;
    // The item's bytes padded with zeros to kCapacity, for copying whole.
    constexpr const std::array<char, kCapacity>& padded() const { return chars_; }

private:
    constexpr void put(std::string_view part) {
        for (char c : part) chars_[size_++] = c;
    }

    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
    std::uint32_t bit_ = 0;
};

inline void AppendStarItem(std::string& out, const StarItem& item) { out.append(item.text()); }

// A special-star box built in place, for the chart filler: an item is copied
// into a fixed buffer, with no allocation and no library call. Two rules can
// give one pillar the same star (its stem and hidden stem both carry a virtue
// star, or the year and the day branch lead to one star); the box lists it
// once, where it first came.
class StarBox {  // NOLINT(cppcoreguidelines-pro-type-member-init): chars_ is left unset on purpose
public:
    void clear() {
        size_ = 0;
        listed_ = 0;
    }
    // Copies the item's whole padded array, a fixed-size copy the compiler
    // turns into a few moves, and keeps only its length.
    void append(const StarItem& item) {
        if ((listed_ & item.bit()) != 0) return;
        listed_ |= item.bit();
        if (size_ + StarItem::kCapacity > chars_.size()) return;  // cannot happen: see kCapacity
        std::memcpy(chars_.data() + size_, item.padded().data(), StarItem::kCapacity);
        size_ += item.text().size();
    }
    std::string_view text() const { return {chars_.data(), size_}; }

private:
    // Every special star at once would be 24 items of at most twenty bytes,
    // plus the padding of the last.
    static constexpr std::size_t kCapacity = 1024;
    // Left unset: only the first size_ bytes are ever read, and each was
    // written by append(). Clearing a kilobyte for every chart cost more than
    // all the rules' look-ups together.
    std::array<char, kCapacity> chars_;
    std::size_t size_ = 0;
    std::uint32_t listed_ = 0;  // the bits of the stars listed so far
};

inline void AppendStarItem(StarBox& out, const StarItem& item) { out.append(item); }

template <std::size_t N>
constexpr std::array<StarItem, N> StarItems(const std::array<std::string_view, N>& names) {
    std::array<StarItem, N> items{};
    for (std::size_t i = 0; i < N; ++i) items[i] = StarItem(names[i]);
    return items;
}

}  // namespace kesora
