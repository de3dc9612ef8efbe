#include "shell/about/features.hpp"

#include <array>
#include <string_view>

namespace kesora::shell {

namespace {

// Every era from Japan's first Gregorian year to the last year whose solar
// terms the program computes.
constexpr std::array kFeatureLines{
    std::string_view("正式対応年代"),
    std::string_view("　　西暦（1873年～2100年）"),
    std::string_view("　　明治（6年～45年）"),
    std::string_view("　　大正（元年～15年）"),
    std::string_view("　　昭和（元年～64年）"),
    std::string_view("　　平成（元年～31年）"),
    std::string_view("　　令和（元年～82年）"),
    std::string_view("節入りは天文計算で求めています（1912～2018年の節入り日は従来の表）。"),
    std::string_view("以上の干支、変通星、補運（十二運星）、空亡を求められます。＋健康運"),
    std::string_view("大運・年運と五行のバランスも求められます。"),
    std::string_view("詳しい機能はヘルプ（F1キー）をご覧ください。"),
    std::string_view(""),
    std::string_view("♪ＮＥＷ♪ 月支元命の鑑定（命式へGO）"),
};

}  // namespace

std::string FeatureText() {
    std::string text;
    for (std::size_t i = 0; i < kFeatureLines.size(); ++i) {
        if (i > 0) text += kLineBreak;
        text += kFeatureLines[i];
    }
    return text;
}

void ShowFeatures(MessageBoxes& boxes) { boxes.inform(kShellTitle, FeatureText()); }

}  // namespace kesora::shell
