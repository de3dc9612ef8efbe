#!/usr/bin/env bash
# Every C++ source and header of the project is in the house style of
# .clang-format; prints the files that are not and fails. `clang-format -i
# FILE` puts a file right.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files -- '*.cpp' '*.hpp')
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u | sed 's/^/not in the house style: /' >&2
    exit 1
fi
echo "Every source in the house style (${#files[@]} files)"
