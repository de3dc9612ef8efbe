#!/usr/bin/env bash
# `cmake --install` of a build folder into a fresh prefix, as a user would.
#   install_into.sh BUILD_FOLDER PREFIX
set -euo pipefail
build=${1:?usage: install_into.sh BUILD_FOLDER PREFIX}
prefix=${2:?usage: install_into.sh BUILD_FOLDER PREFIX}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"
