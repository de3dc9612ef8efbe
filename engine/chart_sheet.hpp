#pragma once
// The chart as the chart window shows it: one cell per label of that window.
// A cast chart lives only here; cells a run does not write keep their old
// captions.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chart_cell.hpp"

namespace kesora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kMarkOrange{255, 128, 0};

class ChartSheetObserver {
public:
    virtual ~ChartSheetObserver() = default;
    virtual void cellChanged(Cell cell) = 0;
};

class ChartSheet {
public:
    // A freshly loaded chart window: every placeholder caption, all visible, black.
    ChartSheet();

    // Unloading the window and loading it again.
    void reset();

    // Reads of a cell outside the window give an empty, visible, black cell;
    // writes to one are ignored.
    const std::string& text(Cell cell) const;
    bool visible(Cell cell) const;
    Rgb color(Cell cell) const;

    // Inline because a chart run writes some forty cells, most of them with
    // the text they already hold; only a change goes out of line.
    [[gnu::always_inline]] void setText(Cell cell, std::string_view text) {
        if (inRange(cell) && !holdsText(at(cell).text, text)) replaceText(cell, text);
    }
    void appendText(Cell cell, std::string_view text);
    void setVisible(Cell cell, bool visible) {
        if (!inRange(cell) || at(cell).visible == visible) return;
        at(cell).visible = visible;
        changed(cell);
    }
    void setColor(Cell cell, Rgb color);

    // Whether the cells hold a chart of the boxes' current input. A loaded
    // window holds none; a chart holds from beginChart() until markEmpty().
    bool holdsChart() const { return holdsChart_; }
    // Called before a chart's cells are written, so that every observer told
    // of them already sees a chart.
    void beginChart() { holdsChart_ = true; }
    // The input changed: the cells keep the old chart, which nobody may show
    // now; observers are told through the year stem.
    void markEmpty();

    // The windows that follow this sheet: the chart window, and those drawn from its chart.
    void addObserver(ChartSheetObserver* observer);
    void removeObserver(ChartSheetObserver* observer);

    // "Label11" → Cell::YearStem; anything else that is not a label of the window → nothing.
    static std::optional<Cell> cellOfLabelName(std::string_view name);
    // The caption a cell's label has when the window is loaded.
    static std::string_view initialCaption(Cell cell);

private:
    struct CellState {
        std::string text;
        bool visible = true;
        Rgb color = kBlack;
    };
    static bool inRange(Cell cell) { return CellOfLabel(LabelNumber(cell)).has_value(); }
    CellState& at(Cell cell) { return cells_[static_cast<std::size_t>(LabelNumber(cell))]; }
    const CellState& at(Cell cell) const { return cells_[static_cast<std::size_t>(LabelNumber(cell))]; }
    void replaceText(Cell cell, std::string_view text);
    void changed(Cell cell) {
        if (!observers_.empty()) tellObservers(cell);
    }
    void tellObservers(Cell cell);

    // Most cells hold one or two kanji (3 or 6 bytes). Texts that short are
    // compared as two overlapping fixed-size pieces, which the compiler turns
    // into a few loads instead of a call or a loop.
    static constexpr std::size_t kShortText = 16;
    template <std::size_t N>
    static bool samePiece(const char* a, const char* b) {
        char x[N], y[N];
        std::memcpy(x, a, N);
        std::memcpy(y, b, N);
        return std::memcmp(x, y, N) == 0;
    }
    [[gnu::always_inline]] static bool holdsText(const std::string& held, std::string_view text) {
        const std::size_t n = text.size();
        if (held.size() != n) return false;
        const char* a = held.data();
        const char* b = text.data();
        if (n >= 8)
            return n > kShortText ? std::memcmp(a, b, n) == 0
                                  : samePiece<8>(a, b) && samePiece<8>(a + n - 8, b + n - 8);
        if (n >= 4) return samePiece<4>(a, b) && samePiece<4>(a + n - 4, b + n - 4);
        if (n >= 2) return samePiece<2>(a, b) && samePiece<2>(a + n - 2, b + n - 2);
        return n == 0 || *a == *b;
    }

    std::array<CellState, kLastCellLabel + 1> cells_{};  // by label number; [0] unused
    std::vector<ChartSheetObserver*> observers_;
    bool holdsChart_ = false;
};

}  // namespace kesora
