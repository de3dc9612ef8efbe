#!/usr/bin/env bash
# Resident memory of the program idle with the tune looping and an empty
# person database, beside a minimal Qt Widgets program's, in one command: a
# PulseAudio server with a null sink (a machine without a sound card still
# plays the tune) and a virtual X server for bench_startup, which prints the
# start-up times first and the memory after.
#   bench/memory_idle.sh [starts timed before the memory part]
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-3}

cmake --preset default >/dev/null
cmake --build --preset default --target bench_startup kesora kesora_sequencer kesora-tune-renderer kesora_sound >/dev/null

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/lib/null_sink.sh
start_null_sink "$work"
server=$NULL_SINK_PID

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" build/bench/bench_startup "$starts" 2>/dev/null
