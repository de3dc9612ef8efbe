#include "engine/hour_entry.hpp"

#include <array>
#include <string>

#include "engine/birth_data_form.hpp"
#include "engine/box_text.hpp"
#include "engine/message_boxes.hpp"
#include "engine/pillars.hpp"

namespace kesora {

namespace {

// The characters a typed hour may use, in one alphabet or the other.
struct HourAlphabet {
    std::array<std::string_view, 10> digits;
    std::array<std::string_view, 3> separators;  // before the 30 minutes
};

constexpr HourAlphabet kAsciiHours{{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {":", ".", "-"}};
constexpr HourAlphabet kFullWidthHours{{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"},
                                       {"：", "．", "－"}};

// In both alphabets the ten digits are the same bytes but the last, which
// counts up from 0 to 9; a digit is read by that byte instead of ten comparisons.
constexpr bool DigitsCountUp(const HourAlphabet& alphabet) {
    const std::string_view zero = alphabet.digits[0];
    for (std::size_t v = 0; v < alphabet.digits.size(); ++v) {
        const std::string_view digit = alphabet.digits[v];
        if (digit.size() != zero.size() || digit.substr(0, digit.size() - 1) != zero.substr(0, zero.size() - 1) ||
            static_cast<unsigned char>(digit.back()) != static_cast<unsigned char>(zero.back()) + v)
            return false;
    }
    return true;
}
static_assert(DigitsCountUp(kAsciiHours) && DigitsCountUp(kFullWidthHours));

// Reads one digit of the alphabet at the front of `text`, consuming it.
std::optional<int> TakeDigit(std::string_view& text, const HourAlphabet& alphabet) {
    const std::string_view zero = alphabet.digits[0];
    const std::size_t last = zero.size() - 1;
    if (text.size() < zero.size()) return std::nullopt;
    for (std::size_t i = 0; i < last; ++i)
        if (text[i] != zero[i]) return std::nullopt;
    const int value = static_cast<unsigned char>(text[last]) - static_cast<unsigned char>(zero[last]);
    if (value < 0 || value > 9) return std::nullopt;
    text.remove_prefix(zero.size());
    return value;
}

// The minutes after a separator: exactly two digits, 00 to 59.
std::optional<int> TwoDigitMinutes(std::string_view& text, const HourAlphabet& alphabet) {
    const auto tens = TakeDigit(text, alphabet);
    const auto ones = TakeDigit(text, alphabet);
    if (!tens || !ones || *tens > 5) return std::nullopt;
    return *tens * 10 + *ones;
}

// The minutes before 分: one or two digits, 0 to 59.
std::optional<int> KanjiMinutes(std::string_view& text, const HourAlphabet& alphabet) {
    const auto first = TakeDigit(text, alphabet);
    if (!first) return std::nullopt;
    int minute = *first;
    if (const auto second = TakeDigit(text, alphabet)) minute = minute * 10 + *second;
    if (minute > 59 || !text.starts_with(kMinuteWord)) return std::nullopt;
    text.remove_prefix(kMinuteWord.size());
    return minute;
}

// "H", "H:MM" (or . -), "H時", "H時M分", all in one alphabet; H is 0..24
// without a leading zero.
std::optional<TypedTime> ReadTime(std::string_view text, const HourAlphabet& alphabet) {
    const auto first = TakeDigit(text, alphabet);
    if (!first) return std::nullopt;
    int hour = *first;
    if (hour != 0) {
        if (const auto second = TakeDigit(text, alphabet)) hour = hour * 10 + *second;
    }
    if (hour > 24) return std::nullopt;
    if (text.empty()) return TypedTime{hour, 0};
    if (text.starts_with(kHourWord)) {
        text.remove_prefix(kHourWord.size());
        if (text.empty()) return TypedTime{hour, 0};
        const auto minute = KanjiMinutes(text, alphabet);
        if (!minute || !text.empty()) return std::nullopt;
        return TypedTime{hour, *minute};
    }
    for (std::string_view separator : alphabet.separators) {
        if (!text.starts_with(separator)) continue;
        text.remove_prefix(separator.size());
        const auto minute = TwoDigitMinutes(text, alphabet);
        if (!minute || !text.empty()) return std::nullopt;
        return TypedTime{hour, *minute};
    }
    return std::nullopt;
}

constexpr std::string_view kEntryMistake = "時刻欄の入力ミスです。";
constexpr std::string_view kOfferHelp = "時刻入力の説明を表示しますか。";
constexpr std::array<std::string_view, 3> kHourHelp{
    "通常、時刻は時刻リストより選択して下さい。（下向き黒三角をクリック）",
    "直接入力の場合は２４時間制で「7:15」や「19時15分」のように指定して下さい。",
    "更に詳しいことはヘルプ（F1キー）をご覧ください。"};

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) text += kLineBreak;
        text += line;
    }
    return text;
}

}  // namespace

std::optional<TypedTime> ReadTypedTime(std::string_view text) {
    for (const HourAlphabet* alphabet : {&kAsciiHours, &kFullWidthHours})
        if (const auto time = ReadTime(text, *alphabet)) return time;
    return std::nullopt;
}

int SlotIndexOfHour(int hour) {
    if (hour == 0 || hour == 24) return 0;
    if (hour == 23) return 12;
    return (hour + 1) / 2;
}

int SlotIndexOfTime(TypedTime time) { return SlotIndexOfHour(time.hour); }

std::optional<std::string_view> SlotOfTypedHour(std::string_view text) {
    if (const auto time = ReadTypedTime(text)) return kHourSlots[static_cast<std::size_t>(SlotIndexOfHour(time->hour))];
    return std::nullopt;
}

HourOfBox ReadHourBox(std::string_view boxText) {
    const std::string_view t = TrimBlanks(boxText);
    if (const auto slot = HourSlotIndex(t)) return {slot, std::nullopt};
    if (const auto time = ReadTypedTime(t)) return {SlotIndexOfTime(*time), time};
    return {};
}

HourConversion ClassifyHourEntry(std::string_view boxText) {
    const std::string_view t = TrimBlanks(boxText);
    // A slot typed with blanks around it is written back bare, since the hour
    // pillar compares the box text exactly.
    const auto keep = [&](HourState state) {
        return HourConversion{state, t == boxText ? std::nullopt : std::optional<std::string>(t)};
    };
    // A slot's text never reads as a time: each has 時 followed by ～.
    if (HourSlotIndex(t)) return keep(HourState::Known);
    if (const auto time = ReadTypedTime(t)) return {HourState::Known, std::nullopt, time};
    // An empty box, or the caption earlier versions stored, is an hour nobody
    // entered: the chart is cast without it, and the box says so.
    if (t.empty() || t == kHourPlaceholder) return {HourState::Unknown, std::string(kHourUnknownText)};
    if (t == kHourUnknownText) return keep(HourState::Unknown);
    // Emptied, so that the box shows its caption again.
    return {HourState::Rejected, std::string()};
}

void ConvertHourEntry(BirthDataForm& form, MessageBoxes& boxes) {
    const std::string boxText = form.hourText();
    const HourConversion conversion = ClassifyHourEntry(boxText);
    if (conversion.hourState == HourState::Rejected) {
        if (boxes.ask(kChartTitle, JoinLines({kEntryMistake, kOfferHelp})) == Answer::Yes)
            boxes.inform(kChartTitle, JoinLines({kHourHelp[0], kHourHelp[1], kHourHelp[2]}));
    }
    if (conversion.newBoxText) form.setHourText(*conversion.newBoxText);
    form.runState().hourState = conversion.hourState;
    if (conversion.hourState == HourState::Rejected) form.focusHourBox();
}

}  // namespace kesora
