#include "engine/chart_sheet.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kesora {

namespace {

struct Caption {
    int label;
    std::string_view text;
};

// Labels whose caption is not simply their own number.
constexpr Caption kFixedCaptions[] = {
    {1, "天干"}, {2, "地支"}, {3, "蔵干"}, {4, "天星"}, {5, "地星"}, {6, "補運"},
    {7, "年柱"}, {8, "月柱"}, {9, "日柱"}, {10, "時柱"},
    {16, "****"}, {22, "****"}, {26, "****"}, {34, "****"},
    {36, "空亡"},
    {37, "四柱　推命"}, {38, "西暦"}, {39, "１９９９"}, {40, "年"}, {41, "１２"}, {42, "月"},
    {43, "４３"}, {44, "日"}, {45, "23時～24時"}, {46, "生まれ"}, {47, ""},
    {48, "特殊星(解説)"}, {50, "５０"}, {53, ""}, {54, ""},
};

constexpr std::string_view kNumberCaptions[] = {
    "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
    "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41",
    "42", "43", "44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54",
};
static_assert(std::size(kNumberCaptions) == ChartSheet::kLastLabel + 1);

const std::string kNoText;

}  // namespace

std::string_view ChartSheet::initialCaption(int label) {
    if (!inRange(label)) return {};
    for (const Caption& c : kFixedCaptions)
        if (c.label == label) return c.text;
    return kNumberCaptions[label];
}

ChartSheet::ChartSheet() { reset(); }

void ChartSheet::reset() {
    for (int label = kFirstLabel; label <= kLastLabel; ++label) {
        Cell& c = cells_[label];
        c.text.assign(initialCaption(label));
        // The note line shows only with a note; the other chart is data.
        c.visible = label != cell::Notes && label != cell::OtherChart;
        c.color = kBlack;
        changed(label);
    }
}

void ChartSheet::addObserver(ChartSheetObserver* observer) {
    if (observer && std::ranges::find(observers_, observer) == observers_.end()) observers_.push_back(observer);
}

void ChartSheet::removeObserver(ChartSheetObserver* observer) { std::erase(observers_, observer); }

void ChartSheet::tellObservers(int label) {
    // An observer may let go of the sheet while it is told.
    const std::vector<ChartSheetObserver*> told = observers_;
    for (ChartSheetObserver* observer : told)
        if (std::ranges::find(observers_, observer) != observers_.end()) observer->cellChanged(label);
}

const std::string& ChartSheet::text(int label) const {
    return inRange(label) ? cells_[label].text : kNoText;
}

bool ChartSheet::visible(int label) const { return inRange(label) ? cells_[label].visible : true; }

Rgb ChartSheet::color(int label) const { return inRange(label) ? cells_[label].color : kBlack; }

namespace {

constexpr std::size_t kShortCopy = 16;

// A text copied over one of the same length in fixed-size pieces, which may
// be parts of the cell's own text. Both pieces are read before either is written, so the
// copy is right whatever the overlap of the two pieces.
template <std::size_t N>
void CopyPieces(char* to, const char* from, std::size_t n) {
    char head[N], tail[N];
    std::memcpy(head, from, N);
    std::memcpy(tail, from + n - N, N);
    std::memcpy(to, head, N);
    std::memcpy(to + n - N, tail, N);
}

void CopyBytes(char* to, const char* from, std::size_t n) {
    if (n > kShortCopy) std::memmove(to, from, n);
    else if (n >= 8) CopyPieces<8>(to, from, n);
    else if (n >= 4) CopyPieces<4>(to, from, n);
    else if (n >= 2) CopyPieces<2>(to, from, n);
    else if (n == 1) *to = *from;
}

}  // namespace

void ChartSheet::replaceText(int label, std::string_view text) {
    std::string& t = cells_[label].text;
    if (t.size() == text.size()) {
        // A name replaced by another of the same length, the usual case
        // from one chart to the next: no reallocation or bookkeeping.
        CopyBytes(t.data(), text.data(), text.size());
    } else {
        t.assign(text);
    }
    changed(label);
}

void ChartSheet::appendText(int label, std::string_view text) {
    if (!inRange(label) || text.empty()) return;
    cells_[label].text.append(text);
    changed(label);
}

void ChartSheet::setColor(int label, Rgb color) {
    if (!inRange(label) || cells_[label].color == color) return;
    cells_[label].color = color;
    changed(label);
}

std::optional<int> ChartSheet::labelNumber(std::string_view name) {
    constexpr std::string_view prefix = "Label";
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size() || !inRange(n)) return std::nullopt;
    return n;
}

}  // namespace kesora
