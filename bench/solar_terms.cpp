// Solves all 24 solar terms of every year 1873–2100 from a cold cache and
// prints the time taken.

#include <chrono>
#include <cstdio>
#include <ctime>

#include "calendar/solar_terms.hpp"

int main() {
    constexpr std::int64_t kFirstYear = 1873, kLastYear = 2100;
    std::int64_t checksum = 0;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t year = kFirstYear; year <= kLastYear; ++year)
        if (const auto terms = kesora::calendar::SolarTermsOfYear(year))
            for (const auto& at : *terms) checksum += at.millisecondsSinceEpoch % 1000;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("all 24 terms of %lld–%lld: wall %.3f s, cpu %.3f s (checksum %lld)\n",
                static_cast<long long>(kFirstYear), static_cast<long long>(kLastYear), elapsed.count(), cpuSeconds,
                static_cast<long long>(checksum));
    return 0;
}
