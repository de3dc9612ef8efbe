#include "cli/solar_terms_output.hpp"

#include <cstdio>
#include <cstdlib>

#include "calendar/japan_time.hpp"
#include "calendar/solar_terms.hpp"

namespace kesora::cli {

namespace {

using namespace calendar;

UtcInstant ToNearestSecond(UtcInstant at) {
    const std::int64_t ms = at.millisecondsSinceEpoch;
    const std::int64_t below = ms - ((ms % kMillisecondsPerSecond) + kMillisecondsPerSecond) % kMillisecondsPerSecond;
    return {ms - below >= kMillisecondsPerSecond / 2 ? below + kMillisecondsPerSecond : below};
}

// ISO 8601 with the clock's offset from UTC.
std::string IsoTime(UtcInstant at) {
    const JapanClockReading clock = JapanStandardClock(ToNearestSecond(at));
    const CivilDateTime& r = clock.reading;
    const std::int64_t offset = std::llabs(clock.utcOffsetSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02lld:%02lld",
                  static_cast<long long>(r.date.year), r.date.month, r.date.day, r.hour, r.minute, r.second,
                  clock.utcOffsetSeconds < 0 ? '-' : '+', static_cast<long long>(offset / 3600),
                  static_cast<long long>(offset / 60 % 60));
    std::string iso = text;
    if (offset % 60 != 0) {  // Tokyo mean time has seconds in its offset
        std::snprintf(text, sizeof text, ":%02lld", static_cast<long long>(offset % 60));
        iso += text;
    }
    return iso;
}

}  // namespace

std::optional<std::string> SolarTermsAsText(std::int64_t year) {
    const auto terms = SolarTermsOfYear(year);
    if (!terms) return std::nullopt;
    std::string out;
    for (int i = 0; i < kSolarTermCount; ++i) {
        out += SolarTermName(SolarTermAt(i));
        out += ' ';
        out += IsoTime((*terms)[static_cast<std::size_t>(i)]);
        out += '\n';
    }
    return out;
}

std::optional<std::string> SolarTermsAsJson(std::int64_t year) {
    const auto terms = SolarTermsOfYear(year);
    if (!terms) return std::nullopt;
    // Names and times are plain text that needs no escaping.
    std::string out = "[";
    for (int i = 0; i < kSolarTermCount; ++i) {
        if (i > 0) out += ',';
        out += "{\"name\":\"";
        out += SolarTermName(SolarTermAt(i));
        out += "\",\"at\":\"";
        out += IsoTime((*terms)[static_cast<std::size_t>(i)]);
        out += "\"}";
    }
    out += "]\n";
    return out;
}

}  // namespace kesora::cli
