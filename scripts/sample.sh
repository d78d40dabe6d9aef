#!/usr/bin/env bash
# Builds the release library and the sample host when needed, then runs the
# host (examples/sample.c) on the addresses given (each one argument, its
# pieces separated by commas: address lines, or "Element=value" input
# elements) or on examples/addresses.txt.
# Usage: scripts/sample.sh [--demo] [host option ...] [address ...]
#   --demo   build the demonstration database of every country of tools/demo/
#            (docs/demo-data.md) into build/release/demo and use it
#            (the host's --database build/release/demo)
# Every other option goes to the sample host as it is; --help lists them.
# Only the library, the sample host and, with --demo, the demonstration
# database are built (in build/release), never the tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

# The usage is the header comment from its "Usage:" line on.
usage() {
  sed -n '/^# Usage:/,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
}

# --demo is the script's own; every other argument goes to the host, which
# checks it (a wrong option or value: exit status 2). --help prints the
# script's usage and then the host's, which needs the host built.
host_options=()
demo=0
help=0
for argument in "$@"; do
  case "${argument}" in
    --demo) demo=1 ;;
    --help|-h) help=1 ;;
    *) host_options+=("${argument}") ;;
  esac
done

. scripts/deps.sh
qv_install_deps

targets=(qv_sample)
if [ "$demo" = 1 ]; then
  targets+=(demo_database)
  host_options=(--database build/release/demo "${host_options[@]}")
fi

if [ ! -f build/release/build.ninja ]; then
  echo "Configuring build/release" >&2
  cmake --preset release >/dev/null
fi
# The first build compiles the whole library and takes minutes; the log
# keeps the compiler's output, shown when the build fails.
log=build/release/sample-build.log
if ! cmake --build --preset release --target "${targets[@]}" >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "the build failed; its whole output is in $log" >&2
  exit 1
fi
if [ "$help" = 1 ]; then
  usage
  echo
  exec build/release/qv_sample --help
fi
exec build/release/qv_sample --file examples/addresses.txt "${host_options[@]}"
