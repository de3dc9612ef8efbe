#include "engine/era_dates.hpp"

namespace kesora {

namespace {

constexpr bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int DaysInMonth(std::int64_t westernYear, int month) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(westernYear)) return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<EraDate> EraDateOf(const calendar::CivilDate& date) {
    std::optional<EraDate> found;
    for (const EraStart& start : kEraStarts) {
        if (IsEarlier(date, start.firstDay)) break;
        found = EraDate{start.era, date.year - WesternYear(start.era, 0)};
    }
    return found;
}

std::optional<calendar::CivilDate> EraFirstDay(Era era) {
    for (const EraStart& start : kEraStarts)
        if (start.era == era) return start.firstDay;
    return std::nullopt;
}

std::optional<EraStart> NextEraStart(Era era) {
    for (std::size_t i = 0; i + 1 < kEraStarts.size(); ++i)
        if (kEraStarts[i].era == era) return kEraStarts[i + 1];
    return std::nullopt;
}

}  // namespace kesora
