#!/usr/bin/env bash
# Records the PARSE results of the parse corpus (bench/corpus/parse_corpus.txt)
# into the golden file bench/corpus/parse_golden.txt with the release build,
# configuring and building what it needs. Run it in a change that means to
# change parse results, and commit the file with the change.
# Usage: scripts/record_parse_golden.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/release/build.ninja ]; then
  cmake --preset release >/dev/null
fi
cmake --build build/release --target record_parse_golden -j 6
