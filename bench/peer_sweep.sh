#!/usr/bin/env bash
# Our chart sweep against the peer library's, same dates and times, same run:
# prints each side's time per chart (median and spread of several rounds, CPU
# time, which a busy machine disturbs less than the wall clock) and the ratio,
# for our whole chart command (typed texts in, the chart window's cells and
# special stars out) and for our chart engine alone (numbers in, chart value
# out: the work the peer library does).
#
#   bench/peer_sweep.sh [build-folder] [rounds] [every]
#       build-folder  where bench/bench_chart_sweep was built (default: build)
#       rounds        timed rounds of each (default 5)
#       every         only every Nth date of 1912–2100 (default 7; 1 for all,
#                     which takes the peer minutes per round)
#
# The peer library is installed into scripts/peer for the benchmark only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-5}"
every="${3:-7}"
sweep="$build/bench/bench_chart_sweep"
[ -x "$sweep" ] || { echo "build bench_chart_sweep first: $sweep is missing" >&2; exit 1; }
"$root/scripts/peer/install.sh"

ours="$("$sweep" --rounds "$rounds" --every "$every")"
peer="$(node "$root/bench/peer_sweep.mjs" --rounds "$rounds" --every "$every")"
printf '%s\n%s\n' "$ours" "$peer"

median() { awk '/cpu per chart/ { print $5 }' <<<"$1"; }
peer_us="$(median "$peer")"
echo "Ratio lunar-javascript / kesora (median cpu per chart; goal: at least 100):"
# Each of our headings ("当月に含める: dates …") is followed by its cpu line.
awk -v peer="$peer_us" '
    /^[^ ]/ { rule = $0; sub(/: dates .*/, "", rule) }
    /cpu per chart/ { printf "  %s: %.3f us against %.3f us, %.0f times faster\n", rule, $5, peer, peer / $5 }
' <<<"$ours"
