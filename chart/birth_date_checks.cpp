#include "chart/birth_date_checks.hpp"

#include "engine/era_dates.hpp"

namespace kesora {

namespace {

std::string YearText(Era era, std::int64_t year) {
    if (era == Era::Seireki) return std::to_string(year) + "年";
    return std::string(EraName(era)) + (year == 1 ? std::string("元") : std::to_string(year)) + "年";
}

std::string DateText(Era era, std::int64_t year, int month, int day) {
    return YearText(era, year) + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::optional<Era> PreviousEra(Era era) {
    for (std::size_t i = 1; i < kEraStarts.size(); ++i)
        if (kEraStarts[i].era == era) return kEraStarts[i - 1].era;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DayPastMonthEndMessage(Era era, std::int64_t eraYear, int month, int day) {
    const int lastDay = DaysInMonth(WesternYear(era, eraYear), month);
    if (day <= lastDay) return std::nullopt;
    return YearText(era, eraYear) + std::to_string(month) + "月は" + std::to_string(lastDay) + "日までです。";
}

std::optional<std::string> OutsideEraQuestion(Era era, std::int64_t eraYear, int month, int day) {
    const std::optional<calendar::CivilDate> firstDay = EraFirstDay(era);
    if (!firstDay) return std::nullopt;
    const calendar::CivilDate date{WesternYear(era, eraYear), month, day};
    const std::optional<EraDate> real = EraDateOf(date);
    if (!real) return std::nullopt;
    const std::string realDate = DateText(real->era, real->year, month, day) + "として計算しますか。";
    const std::string realEra(EraName(real->era));

    if (IsEarlier(date, *firstDay)) {
        // A date several eras back: the era just before is not where it falls.
        const std::string before = PreviousEra(era) == real->era ? "日より前は" + realEra + "です。" : "日より前です。";
        return std::string(EraName(era)) + "元年" + std::to_string(firstDay->month) + "月" +
               std::to_string(firstDay->day) + before + realDate;
    }
    const std::optional<EraStart> next = NextEraStart(era);
    if (!next || IsEarlier(date, next->firstDay)) return std::nullopt;
    const std::int64_t lastYear = next->firstDay.year - WesternYear(era, 1) + 1;
    return YearText(era, lastYear) + std::to_string(next->firstDay.month) + "月" + std::to_string(next->firstDay.day) +
           "日以降は" + std::string(EraName(next->era)) + "です。" + realDate;
}

}  // namespace kesora
