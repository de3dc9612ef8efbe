#pragma once
// Where the start-up time goes, for whoever tunes it: with KESORA_TRACE_STARTUP
// set in the environment, each step of the start prints the milliseconds since
// main() began and the main thread's cpu time to standard error
// ("start-up 41.2 ms (main thread cpu 30.5 ms): main window built").
// Without it nothing is printed and a step costs one branch.

namespace kesora::shell {

void TraceStartupStep(const char* step);

}  // namespace kesora::shell
