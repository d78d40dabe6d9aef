#!/usr/bin/env bash
# Builds the release library and the sample host when needed, then runs the
# host on the addresses given (each one argument, its pieces separated by
# commas: address lines, or "Element=value" input elements) or on
# examples/addresses.txt. Input and output are UTF-8.
# Usage: scripts/sample.sh [--demo] [--database DIR] [--default-country XXX]
#                          [--mode COUNTRYRECOGNITION|PARSE|BATCH|INTERACTIVE|FASTCOMPLETION]
#                          [address ...]
# Options come first, in any order. --demo builds the demonstration database
# (authored streets of Berlin and a dozen more German cities, tools/demo/)
# and uses it; --database DIR uses every reference file of DIR (XXX5BI.MD,
# XXX5FC.MD); --default-country XXX is the country of an address that names
# none (DefaultCountryISO3).
set -euo pipefail
cd "$(dirname "$0")/.."

host_options=()
demo=0
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1; shift ;;
    --mode|--database|--default-country)
      if [ $# -lt 2 ]; then echo "$1 needs a value" >&2; exit 2; fi
      host_options+=("$1" "$2"); shift 2 ;;
    --*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done

. scripts/deps.sh
qv_install_deps

if [ ! -f build/release/build.ninja ]; then
  cmake --preset release >/dev/null
fi
targets=(qv_sample)
if [ "$demo" = 1 ]; then
  targets+=(demo_database)
  host_options+=(--database build/release/demo)
fi
cmake --build --preset release --target "${targets[@]}" >/dev/null
exec build/release/qv_sample --file examples/addresses.txt "${host_options[@]}" "$@"
