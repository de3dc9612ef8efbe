#include "cli/luck_output.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "chart/yearly_luck.hpp"
#include "cli/utf8.hpp"
#include "engine/cycle.hpp"
#include "stars/ten_god.hpp"
#include "stars/twelve_stage.hpp"

namespace kesora::cli {

namespace {

std::string_view StemName(int stem) { return kStems[static_cast<std::size_t>(stem)]; }
std::string_view BranchName(int branch) { return kBranches[static_cast<std::size_t>(branch)]; }
std::string_view TenGodName(int star) { return kTenGodStars[static_cast<std::size_t>(star)]; }
std::string_view StageName(int stage) { return kTwelveStages[static_cast<std::size_t>(stage)]; }

// Every string written here is one of the program's own names: none needs escaping.
void Member(std::string& out, std::string_view key, std::string_view value) {
    out += '"';
    out += key;
    out += "\":\"";
    out += value;
    out += "\",";
}

void Member(std::string& out, std::string_view key, std::int64_t value) {
    out += '"';
    out += key;
    out += "\":";
    out += std::to_string(value);
    out += ',';
}

void CloseObject(std::string& out) {
    if (out.back() == ',') out.pop_back();
    out += '}';
}

std::string DateText(const calendar::CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
    return text;
}

void ElementCounts(std::string& out, std::string_view key, const std::array<int, 5>& counts) {
    out += '"';
    out += key;
    out += "\":{";
    for (std::size_t e = 0; e < kElements.size(); ++e) Member(out, kElements[e], counts[e]);
    CloseObject(out);
    out += ',';
}

// A table row: each cell padded to its column's terminal width, the last one as it stands.
template <std::size_t N>
std::string TableRow(const std::array<std::string, N>& cells, const std::array<std::size_t, N>& widths) {
    std::string row;
    for (std::size_t c = 0; c < N; ++c) AppendPadded(row, cells[c], c + 1 < N ? widths[c] : 0);
    return row + '\n';
}

// Columns: today's mark, 年齢, 西暦, 干支, 通変星, 蔵干通変星, 十二運.
constexpr std::array<std::size_t, 7> kPeriodWidths{2, 10, 12, 6, 8, 12, 0};
// Columns: a margin, 西暦, 和暦, 年齢, 干支, 通変星, 十二運.
constexpr std::array<std::size_t, 7> kYearWidths{2, 6, 12, 6, 6, 8, 0};

std::string Number(std::int64_t n, int width) {
    std::string text = std::to_string(n);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string AgeText(const StartAge& age, StartAgeRule rule) {
    std::string text = std::to_string(age.years) + "歳";
    if (rule == StartAgeRule::Exact) text += std::to_string(age.months) + "か月" + std::to_string(age.days) + "日";
    return text;
}

}  // namespace

std::string LuckJsonMembers(const LuckReport& report) {
    const LuckPillars& luck = report.luck;
    std::string out = "\"luck\":{";
    Member(out, "direction", LuckDirectionKey(luck.direction));
    out += "\"startAge\":{";
    Member(out, "years", luck.startAge.years);
    Member(out, "months", luck.startAge.months);
    Member(out, "days", luck.startAge.days);
    CloseObject(out);
    out += ',';
    if (luck.uncounted == UncountedStart::None) out += "\"startAgeNote\":null,";
    else Member(out, "startAgeNote", StartAgeNote(luck.uncounted, AgeText(luck.startAge, luck.rule)));
    Member(out, "rule", StartAgeRuleKey(luck.rule));
    Member(out, "birthTime", BirthTimeBasisKey(luck.birthTime));
    out += "\"currentPeriod\":";
    out += report.currentPeriod ? std::to_string(*report.currentPeriod + 1) : std::string("null");
    out += ",\"pillars\":[";
    for (int i = 0; i < kLuckPeriodCount; ++i) {
        const LuckPeriod& p = luck.periods[static_cast<std::size_t>(i)];
        if (i > 0) out += ',';
        out += '{';
        Member(out, "fromAge", p.fromAge);
        Member(out, "toAge", p.toAge);
        Member(out, "fromYear", p.fromYear);
        Member(out, "toYear", p.toYear);
        Member(out, "start", DateText(p.start));
        Member(out, "stem", StemName(p.pillar.stem));
        Member(out, "branch", BranchName(p.pillar.branch));
        Member(out, "hiddenStem", StemName(p.hiddenStem));
        Member(out, "tenGodStem", TenGodName(p.stemStar));
        Member(out, "tenGodHiddenStem", TenGodName(p.hiddenStemStar));
        Member(out, "stage", StageName(p.stage));
        CloseObject(out);
    }
    out += "],";
    Member(out, "yearsOfPeriod", report.shownPeriod + 1);
    out += "\"years\":[";
    const auto years = YearlyLuckOf(luck, report.shownPeriod, report.dayStem);
    for (std::size_t i = 0; i < years.size(); ++i) {
        const LuckYear& y = years[i];
        if (i > 0) out += ',';
        out += '{';
        Member(out, "year", y.westernYear);
        Member(out, "era", EraName(y.era));
        Member(out, "eraYear", y.eraYear);
        Member(out, "age", y.age);
        Member(out, "stem", StemName(y.pillar.stem));
        Member(out, "branch", BranchName(y.pillar.branch));
        Member(out, "tenGod", TenGodName(y.stemStar));
        Member(out, "stage", StageName(y.stage));
        CloseObject(out);
    }
    out += "]},\"elements\":{";
    ElementCounts(out, "characters", report.elements.characters);
    ElementCounts(out, "stems", report.elements.stems);
    ElementCounts(out, "branches", report.elements.branches);
    ElementCounts(out, "hiddenStems", report.elements.hiddenStems);
    char weight[32];
    std::snprintf(weight, sizeof weight, "\"hiddenStemWeight\":%g,", kHiddenStemWeight);
    out += weight;
    Member(out, "dayMaster", kElements[static_cast<std::size_t>(report.elements.dayMaster)]);
    CloseObject(out);
    return out;
}

std::string LuckAsText(const LuckReport& report) {
    const LuckPillars& luck = report.luck;
    std::string out = "\n大運（";
    out += LuckDirectionName(luck.direction);
    out += "）　立運 " + AgeText(luck.startAge, luck.rule) + "（";
    out += StartAgeRuleName(luck.rule);
    out += "）　生まれた時刻: ";
    out += BirthTimeBasisName(luck.birthTime);
    if (luck.uncounted != UncountedStart::None)
        out += "\n" + StartAgeNote(luck.uncounted, AgeText(luck.startAge, luck.rule));
    out += "\n";
    out += TableRow<7>({"", "年齢", "西暦", "干支", "通変星", "蔵干通変星", "十二運"}, kPeriodWidths);
    for (int i = 0; i < kLuckPeriodCount; ++i) {
        const LuckPeriod& p = luck.periods[static_cast<std::size_t>(i)];
        out += TableRow<7>(
            {report.currentPeriod == i ? "＊" : "", std::to_string(p.fromAge) + "～" + std::to_string(p.toAge) + "歳",
             Number(p.fromYear, 4) + "～" + std::to_string(p.toYear),
             std::string(StemName(p.pillar.stem)) + std::string(BranchName(p.pillar.branch)),
             std::string(TenGodName(p.stemStar)), std::string(TenGodName(p.hiddenStemStar)),
             std::string(StageName(p.stage))},
            kPeriodWidths);
    }
    const LuckPeriod& shown = luck.periods[static_cast<std::size_t>(report.shownPeriod)];
    out += "\n年運（" + std::to_string(shown.fromAge) + "～" + std::to_string(shown.toAge) + "歳の大運）\n";
    out += TableRow<7>({"", "西暦", "和暦", "年齢", "干支", "通変星", "十二運"}, kYearWidths);
    for (const LuckYear& y : YearlyLuckOf(luck, report.shownPeriod, report.dayStem)) {
        const std::string era =
            std::string(EraName(y.era)) + (y.eraYear == 1 ? std::string("元") : std::to_string(y.eraYear)) + "年";
        out += TableRow<7>({"", Number(y.westernYear, 4), era, std::to_string(y.age) + "歳",
                            std::string(StemName(y.pillar.stem)) + std::string(BranchName(y.pillar.branch)),
                            std::string(TenGodName(y.stemStar)), std::string(StageName(y.stage))},
                           kYearWidths);
    }
    out += "\n五行（蔵干は0.5として加算）　日主 ";
    out += kElements[static_cast<std::size_t>(report.elements.dayMaster)];
    out += '\n';
    // Each element's sum, and what it is made of: 木 3.0（天干 1 + 地支 1 + 蔵干 2 × 0.5）.
    const ElementBalance& balance = report.elements;
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        out += "  ";
        out += kElements[e];
        out += ' ' + OneDecimal(balance.weighted(static_cast<int>(e)));
        out += "（天干 " + std::to_string(balance.stems[e]) + " + 地支 " + std::to_string(balance.branches[e]) +
               " + 蔵干 " + std::to_string(balance.hiddenStems[e]);
        char weight[16];
        std::snprintf(weight, sizeof weight, "%g", kHiddenStemWeight);
        out += std::string(" × ") + weight + "）\n";
    }
    return out;
}

}  // namespace kesora::cli
