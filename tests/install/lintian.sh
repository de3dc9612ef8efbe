#!/usr/bin/env bash
# Debian's package checker on the package package.sh built: errors fail,
# warnings and the rest are listed.
#   lintian.sh OUTPUT_FOLDER VERSION
set -euo pipefail
out=${1:?usage: lintian.sh OUTPUT_FOLDER VERSION}
version=${2:?}
deb=$out/kesora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
lintian --fail-on error --display-info --tag-display-limit 0 "$deb"
echo PASS
