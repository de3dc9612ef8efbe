#!/usr/bin/env bash
# Where Kesora's start-up time goes: the program started a number of times on
# a virtual X server with KESORA_TRACE_STARTUP set (an empty person database,
# scratch HOME), each start ended once its first paint is done; prints the
# median milliseconds since main() at each step, and between steps, of the
# wall clock and of the main thread's cpu time.
#   bench/startup_steps.sh [starts]      (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-15}

if [ -z "${KESORA_STEPS_ON_X:-}" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target kesora >/dev/null
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" env KESORA_STEPS_ON_X=1 "$0" "$starts"
fi

program=$PWD/build/bin/kesora
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/.config/kesora"
printf '%s\r\n' "$work" > "$work/home/.config/kesora/database.dat"

one_start() {
  local log=$work/start.log
  (cd "$work" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
     KESORA_TRACE_STARTUP=1 exec "$program") 2> "$log" >/dev/null &
  local pid=$!
  for _ in $(seq 200); do
    grep -q 'first paint done' "$log" 2>/dev/null && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep '^start-up ' "$log" || true
}
# One untimed start creates the database and warms the file caches.
one_start >/dev/null
for _ in $(seq "$starts"); do one_start; done |
  awk -v starts="$starts" '
    /^start-up / {
      step = $0; sub(/^start-up [0-9.]+ ms \(main thread cpu [0-9.]+ ms\): /, "", step)
      if (!(step in seen)) { seen[step] = 1; order[++steps] = step }
      n = ++count[step]
      wall[step, n] = $2
      cpu[step, n] = $7
    }
    function median(values, step,   n, i, j, t, v) {
      n = count[step]
      for (i = 1; i <= n; ++i) v[i] = values[step, i]
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
      printf "Kesora start-up steps, medians of %d starts (ms since main() began; the main thread'"'"'s cpu time, which other processes disturb less)\n", starts
      printf "  %7s  %8s  %7s  %8s\n", "wall", "(step)", "cpu", "(step)"
      wallBefore = 0; cpuBefore = 0
      for (i = 1; i <= steps; ++i) {
        w = median(wall, order[i]); c = median(cpu, order[i])
        printf "  %7.1f  (+%6.1f)  %7.1f  (+%6.1f)  %s\n", w, w - wallBefore, c, c - cpuBefore, order[i]
        wallBefore = w; cpuBefore = c
      }
    }'
