#pragma once
// Turning a typed birth hour ("7", "7:30", "７．３０", …) into its two-hour slot.

#include <optional>
#include <string>
#include <string_view>

#include "engine/birth_data_form.hpp"

namespace kesora {

class MessageBoxes;

inline constexpr std::string_view kHourPlaceholder = "時刻";
inline constexpr std::string_view kHourUnknownText = "時刻不明";

inline constexpr std::string_view kHourWord = "時";
inline constexpr std::string_view kMinuteWord = "分";

// A time typed into the hour box: hours 0..24 without a leading zero, alone
// ("7", "7時") or with minutes 00..59 after ":", "." or "-" ("7:15", "0-05")
// or before 分 ("19時15分", "7時5分"); all ASCII or all full-width digits and
// separators ("１９：１５"). Exact text, no blanks.
std::optional<TypedTime> ReadTypedTime(std::string_view text);

// The slot a typed time belongs to (by its hour; 0 and 24 are midnight).
std::optional<std::string_view> SlotOfTypedHour(std::string_view text);
// Its position in kHourSlots.
int SlotIndexOfTime(TypedTime time);
// The position in kHourSlots of the slot an hour 0..24 falls in.
int SlotIndexOfHour(int hour);

struct HourConversion {
    HourState hourState = HourState::Rejected;
    std::optional<std::string> newBoxText;  // what the hour box is set to, if changed
    std::optional<TypedTime> typedTime;     // the time the box held, if it held one
};

// The decision alone, without asking the user anything.
HourConversion ClassifyHourEntry(std::string_view boxText);

// Rewrites the form's hour box and sets its hour state; a rejected entry is
// explained through the message boxes and leaves the focus in the hour box.
void ConvertHourEntry(BirthDataForm& form, MessageBoxes& boxes);

}  // namespace kesora
