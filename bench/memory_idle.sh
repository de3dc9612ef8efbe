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
cmake --build --preset default --target bench_startup kesora kesora_sequencer kesora_sound >/dev/null

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cat > "$work/default.pa" <<PA
load-module module-null-sink sink_name=kesora_null
set-default-sink kesora_null
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
PA
XDG_RUNTIME_DIR=$work HOME=$work pulseaudio -n -F "$work/default.pa" --exit-idle-time=-1 \
  --daemonize=no --log-level=0 >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -S "$work/native" ] && break; sleep 0.1; done
export PULSE_SERVER=unix:$work/native

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" build/bench/bench_startup "$starts" 2>/dev/null
