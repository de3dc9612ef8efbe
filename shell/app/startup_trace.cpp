#include "shell/app/startup_trace.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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
    // The main thread's own CPU time too: on a busy machine the wall clock
    // also counts the time other processes had the core.
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const double cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    std::fprintf(stderr, "start-up %.1f ms (main thread cpu %.1f ms): %s\n", ms, cpuMs, step);
}

}  // namespace kesora::shell
