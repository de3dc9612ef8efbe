#include "shell/app/startup_trace.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace kesora::shell {

namespace {

using Clock = std::chrono::steady_clock;

// Set before main() runs, so the first step measures from the program's start.
const Clock::time_point kStarted = Clock::now();
const bool kTracing = std::getenv("KESORA_TRACE_STARTUP") != nullptr;

}  // namespace

void TraceStartupStep(const char* step) {
    if (!kTracing) return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - kStarted).count();
    std::fprintf(stderr, "start-up %.1f ms: %s\n", ms, step);
}

}  // namespace kesora::shell
