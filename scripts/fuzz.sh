#!/usr/bin/env bash
# Builds the libFuzzer targets with the sanitizers and runs each for a bounded time.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_text_inputs fuzz_wav_sound -j "$(nproc)"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
fuzz() {  # target seeds max_len
  mkdir -p "$corpus/$1"
  cp "$2"/* "$corpus/$1"/
  echo "$1:"
  "build-fuzz/fuzz/$1" -max_total_time="$seconds" -max_len="$3" -print_final_stats=1 "$corpus/$1" 2>&1 | tail -n 12
}
fuzz fuzz_text_inputs fuzz/corpus 4096
fuzz fuzz_wav_sound fuzz/corpus_wav 8192
