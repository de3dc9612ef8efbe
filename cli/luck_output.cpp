#include "cli/luck_output.hpp"

#include <cstdio>
#include <string_view>

#include "chart/yearly_luck.hpp"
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
    out += "\n  年齢      西暦        干支  通変星  蔵干通変星  十二運\n";
    char line[256];
    for (int i = 0; i < kLuckPeriodCount; ++i) {
        const LuckPeriod& p = luck.periods[static_cast<std::size_t>(i)];
        const std::string ages = std::to_string(p.fromAge) + "～" + std::to_string(p.toAge) + "歳";
        std::snprintf(line, sizeof line, "%s %-9s %4lld～%-4lld  %s%s  %s  %s    %s\n",
                      report.currentPeriod == i ? "＊" : "  ", ages.c_str(), static_cast<long long>(p.fromYear),
                      static_cast<long long>(p.toYear), StemName(p.pillar.stem).data(),
                      BranchName(p.pillar.branch).data(), TenGodName(p.stemStar).data(),
                      TenGodName(p.hiddenStemStar).data(), StageName(p.stage).data());
        out += line;
    }
    const LuckPeriod& shown = luck.periods[static_cast<std::size_t>(report.shownPeriod)];
    out += "\n年運（" + std::to_string(shown.fromAge) + "～" + std::to_string(shown.toAge) + "歳の大運）\n";
    out += "  西暦  和暦        年齢  干支  通変星  十二運\n";
    for (const LuckYear& y : YearlyLuckOf(luck, report.shownPeriod, report.dayStem)) {
        const std::string era =
            std::string(EraName(y.era)) + (y.eraYear == 1 ? std::string("元") : std::to_string(y.eraYear)) + "年";
        std::snprintf(line, sizeof line, "  %4lld  %-14s %3lld歳  %s%s  %s  %s\n",
                      static_cast<long long>(y.westernYear), era.c_str(), static_cast<long long>(y.age),
                      StemName(y.pillar.stem).data(), BranchName(y.pillar.branch).data(), TenGodName(y.stemStar).data(),
                      StageName(y.stage).data());
        out += line;
    }
    out += "\n五行（蔵干は0.5として加算）　日主 ";
    out += kElements[static_cast<std::size_t>(report.elements.dayMaster)];
    out += '\n';
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        std::snprintf(line, sizeof line, "  %s %d + 蔵干 %d = %.1f\n", kElements[e].data(),
                      report.elements.characters[e], report.elements.hiddenStems[e],
                      report.elements.weighted(static_cast<int>(e)));
        out += line;
    }
    return out;
}

}  // namespace kesora::cli
