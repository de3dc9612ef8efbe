#include "calendar/solar_terms.hpp"

#include <cmath>
#include <memory>
#include <mutex>

#include <erfa.h>
#include <erfam.h>

#include "calendar/japan_time.hpp"
#include "calendar/sun_longitude.hpp"
#include "calendar/time_scales.hpp"

namespace kesora::calendar {

namespace {

constexpr std::array<std::string_view, kSolarTermCount> kNames{
    "小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至",
    "小暑", "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// 小寒, the first term of a calendar year, is at 285°; each term adds 15°.
constexpr int kFirstTermLongitudeDegrees = 285;
constexpr int kDegreesPerTerm = 15;

// The Sun's mean motion in longitude, degrees per day (360° per tropical
// year of 365.2422 days): the step from one guess to the next.
constexpr double kTropicalYearDays = 365.2422;
constexpr double kMeanSolarMotionDegreesPerDay = 360.0 / kTropicalYearDays;
// Newton's method on the longitude: once a step is below 0.002 d (3 min), the
// error left after it is below 1e-8 d (1 ms), the longitude's curvature
// being under 1e-3 °/d² against a slope near 1 °/d.
constexpr double kLastStepDays = 0.002;
constexpr int kMaxSolverSteps = 8;

// A first guess for the instant of 0° (the March equinox): 20 March, noon TT.
constexpr int kEquinoxGuessMonth = 3;
constexpr double kEquinoxGuessDay = 20.5;

// The Gregorian calendar repeats every 400 years.
constexpr std::int64_t kGregorianCycleYears = 400;

double DegreesFromTarget(double longitude, double target) {
    double d = std::fmod(longitude - target, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// The TT date at which the apparent longitude reaches target, by Newton's
// method from a guess within a few days.
double SolveForLongitude(double targetDegrees, double guessTtMjd) {
    double t = guessTtMjd;
    for (int step = 0; step < kMaxSolverSteps; ++step) {
        const SolarLongitude sun = ApparentSolarLongitude(t);
        const double correction = -DegreesFromTarget(sun.degrees, targetDegrees) / sun.degreesPerDay;
        t += correction;
        if (std::fabs(correction) < kLastStepDays) break;
    }
    return t;
}

// The TT date of March 20, noon, a first guess for the March equinox.
double EquinoxGuessTtMjd(std::int64_t year) {
    double mjdZero = 0.0, mjd = 0.0;
    eraCal2jd(static_cast<int>(year), kEquinoxGuessMonth, 1, &mjdZero, &mjd);
    return mjd + kEquinoxGuessDay - 1.0;
}

// Solves the terms first, first + stride, … of a year, each guessed from the
// one before it at the mean motion.
void SolveTerms(std::int64_t year, int first, int stride, YearOfSolarTerms& terms) {
    // 小寒 lies 75° before the March equinox.
    const int fromEquinox = kFirstTermLongitudeDegrees - 360 + kDegreesPerTerm * first;
    double guess = EquinoxGuessTtMjd(year) + fromEquinox / kMeanSolarMotionDegreesPerDay;
    for (int i = first; i < kSolarTermCount; i += stride) {
        const double tt = SolveForLongitude(SolarLongitudeDegrees(SolarTermAt(i)), guess);
        terms[static_cast<std::size_t>(i)] = UtcInstantOfTt(tt);
        guess = tt + kDegreesPerTerm * stride / kMeanSolarMotionDegreesPerDay;
    }
}

// The twelve 節 that the charts need are filled first; the twelve 中気 only
// when a whole year is asked for.
struct CachedYear {
    std::once_flag monthOpeningsFilled;
    std::once_flag midMonthsFilled;
    YearOfSolarTerms instants{};
    std::array<std::uint8_t, 12> openingDays{};
};

constexpr std::size_t kComputedYears = static_cast<std::size_t>(kLastComputedYear - kFirstComputedYear + 1);

// Filled lazily, one year at a time; allocated on first use.
CachedYear& CacheEntry(std::int64_t year) {
    static const std::unique_ptr<CachedYear[]> cache(new CachedYear[kComputedYears]);
    return cache[static_cast<std::size_t>(year - kFirstComputedYear)];
}

const CachedYear& WithMonthOpenings(std::int64_t year) {
    CachedYear& entry = CacheEntry(year);
    std::call_once(entry.monthOpeningsFilled, [&] {
        SolveTerms(year, IndexOf(SolarTerm::MinorCold), 2, entry.instants);
        for (int month = 1; month <= 12; ++month) {
            const UtcInstant opening = entry.instants[static_cast<std::size_t>(IndexOf(MonthOpeningTerm(month)))];
            entry.openingDays[static_cast<std::size_t>(month - 1)] =
                static_cast<std::uint8_t>(JapanStandardClock(opening).reading.date.day);
        }
    });
    return entry;
}

const CachedYear& WithAllTerms(std::int64_t year) {
    CachedYear& entry = CacheEntry(year);
    WithMonthOpenings(year);
    std::call_once(entry.midMonthsFilled, [&] { SolveTerms(year, IndexOf(SolarTerm::MajorCold), 2, entry.instants); });
    return entry;
}

bool Computed(std::int64_t year) { return year >= kFirstComputedYear && year <= kLastComputedYear; }

std::int64_t FloorModulo(std::int64_t a, std::int64_t m) { return ((a % m) + m) % m; }

}  // namespace

std::string_view SolarTermName(SolarTerm term) {
    return kNames[static_cast<std::size_t>(IndexOf(SolarTermAt(IndexOf(term))))];
}

int SolarLongitudeDegrees(SolarTerm term) {
    return (kFirstTermLongitudeDegrees + kDegreesPerTerm * IndexOf(SolarTermAt(IndexOf(term)))) % 360;
}

std::optional<YearOfSolarTerms> SolarTermsOfYear(std::int64_t year) {
    if (!Computed(year)) return std::nullopt;
    return WithAllTerms(year).instants;
}

std::optional<UtcInstant> SolarTermInstant(std::int64_t year, SolarTerm term) {
    if (!Computed(year)) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(IndexOf(SolarTermAt(IndexOf(term))));
    const CachedYear& entry = OpensMonth(term) ? WithMonthOpenings(year) : WithAllTerms(year);
    return entry.instants[index];
}

std::optional<UtcInstant> MonthOpeningInstant(std::int64_t year, int month) {
    return SolarTermInstant(year, MonthOpeningTerm(month));
}

std::int64_t ComputedYearFor(std::int64_t year) {
    if (year < kFirstComputedYear)
        return kFirstComputedYear +
               FloorModulo(FloorModulo(year, kGregorianCycleYears) - kFirstComputedYear, kGregorianCycleYears);
    if (year > kLastComputedYear)
        return kLastComputedYear -
               FloorModulo(kLastComputedYear - FloorModulo(year, kGregorianCycleYears), kGregorianCycleYears);
    return year;
}

int MonthOpeningDay(std::int64_t year, int month) {
    const int column = IndexOf(MonthOpeningTerm(month)) / 2;
    return WithMonthOpenings(ComputedYearFor(year)).openingDays[static_cast<std::size_t>(column)];
}

}  // namespace kesora::calendar
