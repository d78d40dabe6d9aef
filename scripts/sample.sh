#!/usr/bin/env bash
# Builds the release library and the sample host when needed, then runs the
# host on the addresses given (each one argument, its lines separated by
# commas) or on examples/addresses.txt. Input and output are UTF-8.
# Usage: scripts/sample.sh [--mode COUNTRYRECOGNITION|PARSE] [address ...]
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/deps.sh
qv_install_deps

if [ ! -f build/release/build.ninja ]; then
  cmake --preset release >/dev/null
fi
cmake --build --preset release --target qv_sample >/dev/null
exec build/release/qv_sample --file examples/addresses.txt "$@"
