#pragma once
// The day of the month on which each month's solar term begins.

#include <cstdint>

namespace kesora {

// Day of month m (1..12) of year Y on which that month's solar term begins.
// 1912..2018 come from the built-in table; other years from the Japanese
// civil day of the month's 節 instant (see calendar/solar_terms.hpp, which
// also says how years far outside the computed range are answered).
// Months outside 1..12 answer 7.
int LookUpEntryDay(std::int64_t westernYear, std::int64_t month);

}  // namespace kesora
