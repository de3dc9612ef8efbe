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

// What the hour box says of the birth hour: the slot, named or holding the
// typed time, and that time. A typed time stays in the box as typed (the
// person is stored with the minute), so every chart reads it from there.
struct HourOfBox {
    std::optional<int> slot;  // position in kHourSlots
    std::optional<TypedTime> typedTime;
};
HourOfBox ReadHourBox(std::string_view boxText);

// The decision alone, without asking the user anything.
HourConversion ClassifyHourEntry(std::string_view boxText);

// Sets the form's hour state, writing the hour box only where it held no hour
// (an empty box or 時刻 becomes 時刻不明, a rejected entry is emptied) or a
// slot with blanks around it;
// a rejected entry is explained through the message boxes and leaves the
// focus in the hour box.
void ConvertHourEntry(BirthDataForm& form, MessageBoxes& boxes);

}  // namespace kesora
