#!/usr/bin/env bash
# Builds one libFuzzer target with the fuzz preset (clang, AddressSanitizer;
# build/fuzz) and runs it for SECONDS from a scratch folder, as
# fuzz/README.md describes: new inputs go to the working corpus
# (QV_FUZZ_WORK, default /tmp/qv-fuzz/TARGET/corpus), the committed seeds of
# fuzz/corpus/TARGET are read but never written, and crash, timeout, leak
# and out-of-memory inputs land in the scratch folder.
# Usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer option ...]
#   e.g. scripts/fuzz.sh XmlReaderFuzz 600 -jobs=1
# Environment: QV_FUZZ_JOBS (build parallelism, default 4), QV_FUZZ_WORK.
# Exit status: libFuzzer's (0 when the time ran out without a finding).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer option ...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
if [ ! -f "fuzz/$target.cpp" ]; then
  echo "no fuzz target fuzz/$target.cpp" >&2
  exit 2
fi
case "$seconds" in
  ''|*[!0-9]*) echo "SECONDS must be a whole number" >&2; exit 2 ;;
esac

. scripts/deps.sh
QV_PACKAGES+=(clang libclang-rt-14-dev)
qv_install_deps

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build build/fuzz --target "fuzz_$target" -j "${QV_FUZZ_JOBS:-4}" >/dev/null

work=${QV_FUZZ_WORK:-/tmp/qv-fuzz/$target}
mkdir -p "$work/corpus"
seeds="$root/fuzz/corpus/$target"
mkdir -p "$seeds"
cd "$work"
exec "$root/build/fuzz/fuzz_$target" "$work/corpus" "$seeds" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 "$@"
