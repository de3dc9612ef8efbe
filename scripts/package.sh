#!/usr/bin/env bash
# Installs what is missing, builds Kesora and its Debian package
# (build/kesora_<version>_<architecture>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
cd build
cpack -G DEB
ls "$PWD"/kesora_*.deb
