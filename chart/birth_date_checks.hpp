#pragma once
// The typed birth date against the calendar: a day its month has, and a
// date that lies in the era it is typed in.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/cycle.hpp"

namespace kesora {

// The refusal of a day past its month's end, as in 「平成2年2月は28日までです。」
// (西暦 years bare, 元 for an era's first year); nothing when the month has
// the day. The month is 1..12.
std::optional<std::string> DayPastMonthEndMessage(Era era, std::int64_t eraYear, int month, int day);

// The question for a date typed in an era it does not fall in: before the
// era's first day (an era year below 1 included), or after its last day. It
// names the date in the era it falls in; Yes casts it. Nothing for a date in
// its era and for 西暦. The date is a real day between 1873 and 2100.
std::optional<std::string> OutsideEraQuestion(Era era, std::int64_t eraYear, int month, int day);

}  // namespace kesora
