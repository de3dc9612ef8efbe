#!/usr/bin/env bash
# Compares kesora-cast's luck pillars with the independent library pinned in
# scripts/peer, on seeded random births, and prints the agreement counts and
# every difference under the convention that explains it.
#   scripts/compare_luck.sh [--cast KESORA_CAST] [--count N] [--seed S] [--examples K]
#   scripts/compare_luck.sh --no-install …   skip (exit 77) when node or the library is missing
# KESORA_CAST defaults to build/bin/kesora-cast. Exit status: 0 every
# difference explained, 1 one is not, 2 a usage or run error, 77 skipped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
peer="$root/scripts/peer"

install=yes
cast="$root/build/bin/kesora-cast"
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --no-install) install=no; shift ;;
    --cast) cast="${2:?--cast needs a path}"; shift 2 ;;
    *) args+=("$1"); shift ;;
    esac
done

if [ ! -d "$peer/node_modules/lunar-javascript" ] || ! command -v node >/dev/null; then
    if [ "$install" = no ]; then
        echo "compare_luck: node or the peer library is missing (scripts/peer/install.sh installs them); skipped"
        exit 77
    fi
    "$peer/install.sh"
fi
if [ ! -x "$cast" ]; then
    echo "compare_luck: no kesora-cast at $cast (build it, or name it with --cast)" >&2
    exit 2
fi
exec node "$peer/compare_luck.mjs" --cast "$cast" "${args[@]}"
