/*
 * Writes the explanation of the chart's special stars. For each pillar whose special-star cell is
 * shown, it lists the stars that cell holds, where each came from, and a short note on the star.
 * SpecialStarSources recomputes the stars with their rules from the sheet's names, and Origin
 * turns each rule into a line quoting the cells it compared. StarsIn splits the cell text back
 * into star names. Lines end in CR LF, and detail lines are indented with a full-width space.
 */
#include "chart_view/readings/special_star_notes.hpp"

#include <array>

#include "stars/special_star_sources.hpp"

namespace kesora {

const std::string_view kSpecialStarIntroduction =
    "　特殊星は、命式の干支の組み合わせで決まる星です。日干と各柱の地支、月支と各柱の天干・蔵干・地支、"
    "年支や日支と各柱の地支を、それぞれの星の表に照らして求めます。吉凶の強い星もありますが、"
    "一つの星だけで人柄や運勢が決まるものではなく、命式全体の中で参考にするものです。"
    "同じ柱に二つの決まり方で同じ星が出るときは、一度だけ示します。";

namespace {

struct Note {
    std::string_view star;
    std::string_view text;
};

// Stars are looked up by exact name; a star not listed here gets no note line.
constexpr std::array<Note, 24> kNotes{{
    {"大極貴神", "物事を最後までまとめ上げる力と探究心を表す吉星です。晩年に実りを得やすいとされます。"},
    {"天乙貴神", "特殊星の中でもっとも尊い吉星とされ、困ったときに目上や周りの人の助けが得られるとされます。"},
    {"福星貴神", "衣食住に恵まれる福分の星です。おおらかで、人からも好かれやすいとされます。"},
    {"天厨貴神", "食に恵まれる星です。食べることや料理に縁があり、暮らしにゆとりが生まれやすいとされます。"},
    {"天官貴神", "職分と地位の星です。社会での信用を得て、役目を果たし出世しやすいとされます。"},
    {"暗禄", "陰の助けの星です。困ったときに思わぬところから援助があり、人に尽くすほど返ってくるとされます。"},
    {"羊刃", "剛く激しい気性を表す星です。決断力と行動力になりますが、争いやけがに気をつけるとよいとされます。"},
    {"飛刃", "羊刃に似た激しさの星です。思いがけない争いや事故に気をつけるとよいとされます。"},
    {"天徳貴神", "天の徳を受ける吉星です。災いを和らげ、危ういところで守られるとされます。"},
    {"月徳貴神", "月の徳を受ける吉星です。穏やかで人に好かれ、災いを避けやすいとされます。"},
    {"天徳合", "天徳貴神と対になる星で、その守りの働きを補うとされます。"},
    {"月徳合", "月徳貴神と対になる星で、その穏やかな守りを補うとされます。"},
    {"華蓋", "芸術・学問・信仰の星です。一人で深める才能に恵まれ、孤高を好むとされます。"},
    {"咸池", "華やかさと異性からの人気を表す星です。恋愛ごとに振り回されないよう気をつけるとよいとされます。"},
    {"劫殺", "奪われること、失うことを表す星です。思い切りのよさにもなりますが、損失に気をつけるとよいとされます。"},
    {"孤辰", "孤独と独立を表す星です。人に頼らず自分の道を行く強さになるとされます。"},
    {"寡宿", "孤独と独立を表す星で、孤辰と対になります。家族との縁を大切にするとよいとされます。"},
    {"血刃", "血に縁のある星です。けがや手術に気をつけるとよいとされます。"},
    {"因獄", "縛られること、とらわれることを表す星です。争いごとや約束ごとに気をつけるとよいとされます。"},
    {"亡神", "失うことを表す星です。一方で知恵や策にも通じ、慎重さが身を守るとされます。"},
    {"六害", "障りを表す星です。身内との行き違いや体調に気を配るとよいとされます。"},
    {"白虎殺", "激しさを表す星です。事故やけがなど、急な災いに気をつけるとよいとされます。"},
    {"駅馬", "移動と変化の星です。旅や転居、仕事での動きが多く、活動的であるとされます。"},
    {"凶馬", "駅馬の働きが乱れた星です。移動や変化に伴う思わぬ災いに気をつけるとよいとされます。"},
}};

constexpr std::string_view kBreak = "\r\n";
constexpr std::string_view kIndent = "　";

struct PillarOnSheet {
    std::string_view name;  // 年柱 and so on
    PillarCells cells;
};
// Year, month, day, hour: index p picks both the pillar here and its entry in the recomputed
// sources, so the two orders must match.
constexpr std::array<PillarOnSheet, 4> kPillars{{
    {"年柱", kYearPillar},
    {"月柱", kMonthPillar},
    {"日柱", kDayPillar},
    {"時柱", kHourPillar},
}};

// Where a star came from: the key and the pillar's value the rule compared, and the rule's kind.
std::string Origin(StarRule rule, const ChartSheet& sheet, const PillarOnSheet& pillar) {
    const auto cell = [&](Cell c) { return sheet.text(c); };
    // For example, on the day pillar with 日干 甲 and 地支 子, DayStem gives 日干 甲 と日柱の地支 子 から（日干で決まる星）.
    const std::string own = std::string(pillar.name) + "の";
    switch (rule) {
    case StarRule::DayStem:
        return "日干 " + cell(Cell::DayStem) + " と" + own + "地支 " + cell(pillar.cells.branch) +
               " から（日干で決まる星）";
    case StarRule::MonthOfStem:
        return "月支 " + cell(Cell::MonthBranch) + " と" + own + "天干 " + cell(pillar.cells.stem) +
               " から（月支で決まる徳の星）";
    case StarRule::MonthOfHidden:
        return "月支 " + cell(Cell::MonthBranch) + " と" + own + "蔵干 " + cell(pillar.cells.hidden) +
               " から（月支で決まる徳の星）";
    case StarRule::MonthOfBranch:
        return "月支 " + cell(Cell::MonthBranch) + " と" + own + "地支 " + cell(pillar.cells.branch) +
               " から（月支で決まる徳の星）";
    case StarRule::Canopy:
        return "月支 " + cell(Cell::MonthBranch) + " と" + own + "地支 " + cell(pillar.cells.branch) +
               " から（月支で決まる星）";
    case StarRule::YearBranch:
        return "年支 " + cell(Cell::YearBranch) + " と" + own + "地支 " + cell(pillar.cells.branch) +
               " から（年支で決まる星）";
    case StarRule::DayBranch:
        return "日支 " + cell(Cell::DayBranch) + " と" + own + "地支 " + cell(pillar.cells.branch) +
               " から（日支で決まる星）";
    case StarRule::TravelHorse:
        return "日支 " + cell(Cell::DayBranch) + " と" + own + "干支 " + cell(pillar.cells.stem) +
               cell(pillar.cells.branch) + " から（日支で決まる星）";
    }
    // An out-of-range rule value gives an empty origin.
    return {};
}

// The stars a box lists, in its order.
std::vector<std::string_view> StarsIn(std::string_view list) {
    std::vector<std::string_view> stars;
    while (!list.empty()) {
        const std::size_t end = list.find(kBreak);
        std::string_view item = list.substr(0, end);
        // Only lines starting with ・ are stars, taken without the mark, so ・天乙貴神 gives 天乙貴神; other
        // lines are skipped.
        if (item.starts_with("・")) stars.push_back(item.substr(std::string_view("・").size()));
        // When no break is left, the rest was the last line and the loop ends, so a trailing break
        // is not needed.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + kBreak.size());
    }
    return stars;
}

}  // namespace

std::string_view SpecialStarNote(std::string_view star) {
    for (const Note& note : kNotes)
        if (note.star == star) return note.text;
    return {};
}

std::string SpecialStarNotes(const ChartSheet& sheet) {
    const ChartStarSources sources = SpecialStarSources(ChartNamesOf(sheet));
    std::string text;
    bool anyStar = false;
    for (std::size_t p = 0; p < kPillars.size(); ++p) {
        const PillarOnSheet& pillar = kPillars[p];
        // A pillar whose special-star cell is hidden is left out entirely, heading included.
        if (!sheet.visible(pillar.cells.special)) continue;
        const std::vector<std::string_view> stars = StarsIn(sheet.text(pillar.cells.special));
        // The previous section already ends in a break, so this adds a blank line between pillars,
        // but not before the first.
        if (!text.empty()) text += kBreak;
        text += "＜" + std::string(pillar.name) + "＞";
        text += kBreak;
        // A shown cell with no stars gets a line saying so, but it does not set anyStar.
        if (stars.empty()) {
            text += "特殊星はありません。";
            text += kBreak;
            continue;
        }
        for (const std::string_view star : stars) {
            anyStar = true;
            text += "・" + std::string(star) + std::string(kBreak);
            // The box's stars are those of the cells it was filled from, unless a later
            // change of the birth data has marked the chart stale: then a star may have no source.
            for (const SourcedStar& found : sources[p]) {
                // A star found by several rules gets one origin line per rule. A star with no
                // match in the sources gets only its note.
                if (found.name != star) continue;
                for (const StarRule rule : found.rules)
                    text += std::string(kIndent) + Origin(rule, sheet, pillar) + std::string(kBreak);
            }
            const std::string_view note = SpecialStarNote(star);
            if (!note.empty()) text += std::string(kIndent) + std::string(note) + std::string(kBreak);
        }
    }
    // When no shown pillar lists a star, this single sentence replaces all the per-pillar
    // sections, including their "no stars" lines.
    if (!anyStar) return "この命式には特殊星がありません。";
    return text;
}

}  // namespace kesora
