#!/usr/bin/env bash
# Installs the peer library that the luck-pillar comparison and the chart
# sweep benchmark run against, into this folder only (node_modules is not
# committed; package-lock.json pins the version).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
    $sudo_cmd apt-get update -qq
    $sudo_cmd apt-get install -y -qq nodejs npm >/dev/null
fi
if [ ! -d "$here/node_modules/lunar-javascript" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
