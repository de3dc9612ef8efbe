#pragma once
// The 24 solar terms of a year as kesora-cast prints them.

#include <cstdint>
#include <optional>
#include <string>

namespace kesora::cli {

// One line per term, "立春 2021-02-03T23:58:48+09:00", on Japan's civil clock
// (Tokyo mean time, +09:18:59, before 1888), to the nearest second. Nothing
// for a year whose terms are not computed.
std::optional<std::string> SolarTermsAsText(std::int64_t year);
// [{"name":"小寒","at":"2021-01-05T12:23:26+09:00"}, …]
std::optional<std::string> SolarTermsAsJson(std::int64_t year);

}  // namespace kesora::cli
