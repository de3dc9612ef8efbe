#!/usr/bin/env bash
# CPU use of the running program over 30 seconds with the tune looping and no
# user input, against the same tune synthesised live by FluidSynth alone,
# both sounding into a PulseAudio null sink (a machine without a sound card
# still plays). A virtual machine's CPU figures wander from one minute to the
# next, so the two are measured in turns, several rounds, and the medians
# compared. Then the sink's monitor is recorded over more than one pass of
# the tune and compared with the tune's rendering, frame by frame.
#   bench/music_cpu.sh [seconds] [rounds] [recorded seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
rounds=${2:-3}
recorded=${3:-100}
root=$PWD

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kesora kesora_sequencer kesora-tune-renderer bench_tune_alone bench_tune_recording >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/lib/null_sink.sh
start_null_sink "$work"
pids+=($NULL_SINK_PID)

Xvfb :77 -screen 0 1024x768x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=:77
sleep 1

# Time each thread has run, in nanoseconds, from the scheduler's own
# accounting: utime and stime count whole clock ticks, which is too coarse for
# a program that runs a fraction of a millisecond at a time. Threads that exit
# inside the window are missed; in the steady state none do.
run_ns() {
  local task total=0 comm=${2:-}
  for task in /proc/"$1"/task/*; do
    [ -n "$comm" ] && [ "$(cat "$task/comm" 2>/dev/null)" != "$comm" ] && continue
    total=$((total + $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}
percent() { awk -v d="$1" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / (s * 1e9) }'; }

# Percent of one core a process uses over the measuring window, then the
# same without its tune thread (PulseAudio's client thread, which hands on the
# tune). The click sound has no thread then: its device closes soon after
# each sound, and the start-up's preparation is over by the measuring window.
measure() {
  local pid=$1 before after sound_before sound_after
  sleep 3  # start-up and the tune's rendering are not part of the steady state
  before=$(run_ns "$pid") sound_before=$(run_ns "$pid" threaded-ml)
  sleep "$seconds"
  after=$(run_ns "$pid") sound_after=$(run_ns "$pid" threaded-ml)
  echo "$(percent $((after - before))) $(percent $((after - before - sound_after + sound_before)))"
}

# Starts a command in the background, measures it, stops it.
measure_run() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  pids+=($pid)
  measure $pid
  kill $pid; wait $pid 2>/dev/null || true
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

mkdir -p "$work/run/config/kesora"
printf '%s\r\n' "$work/run" > "$work/run/config/kesora/database.dat"
export XDG_CONFIG_HOME=$work/run/config
programs=() owns=() alones=()
for round in $(seq "$rounds"); do
  read -r whole own < <(cd "$work/run" && measure_run "$root/build/bin/kesora")
  read -r alone _ < <(measure_run build/bench/bench_tune_alone build/bin/M_S1.mid)
  programs+=("$whole") owns+=("$own") alones+=("$alone")
  echo "round $round: whole program $whole % (all but the tune's sound thread $own %), FluidSynth alone $alone %"
done
spread() { sort -g | awk '{ v[NR] = $1 } END { printf "%s–%s", v[1], v[NR] }'; }
program=$(printf '%s\n' "${programs[@]}" | median)
own=$(printf '%s\n' "${owns[@]}" | median)
synth=$(printf '%s\n' "${alones[@]}" | median)

echo "whole program, tune looping, no input: ${program} % of one core (median of ${rounds} × ${seconds} s, rounds $(printf '%s\n' "${programs[@]}" | spread) %; goal < 0.5 %)"
echo "FluidSynth alone synthesising the same tune live: ${synth} % of one core (rounds $(printf '%s\n' "${alones[@]}" | spread) %)"
echo "every thread but the tune's sound thread: ${own} %"

# The sound as the sink heard it, over more than one pass, against the rendering.
parecord --raw --format=s16le --rate=44100 --channels=2 -d kesora_null.monitor "$work/heard.raw" &
recorder=$!
pids+=($recorder)
(cd "$work/run" && exec "$root/build/bin/kesora") >/dev/null 2>&1 &
program_pid=$!
pids+=($program_pid)
sleep "$recorded"
kill "$recorder"; wait "$recorder" 2>/dev/null || true
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
build/bench/bench_tune_recording build/bin/M_S1.mid "$work/heard.raw"
