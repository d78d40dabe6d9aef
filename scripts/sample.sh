#!/usr/bin/env bash
# Builds the release library and the sample host when needed, then runs the
# host on the addresses given (each one argument, its pieces separated by
# commas: address lines, or "Element=value" input elements) or on
# examples/addresses.txt. Input and output are UTF-8.
# Usage: scripts/sample.sh [--demo] [--database DIR] [--default-country XXX]
#                          [--mode COUNTRYRECOGNITION|PARSE|BATCH|INTERACTIVE|FASTCOMPLETION|CERTIFIED]
#                          [--single-line] [address ...]
# Options come first, in any order. --demo builds the demonstration files of
# every country of tools/demo/ (tools/demo/README.md: authored streets of
# Berlin and a dozen more German cities; every French commune with a dozen
# authored streets; every Australian locality and the New Zealand places
# with authored streets and postal delivery records; every US ZIP code and
# every Canadian forward sortation area with authored streets of well-known
# cities; every British town with authored streets and PO boxes of
# well-known towns; every Brazilian place of GeoNames with its state, CEPs in
# the states' ranges and authored streets) into build/release/demo and uses
# them; --database DIR uses every
# reference file of DIR (XXX5BI.MD, XXX5FC.MD, and as CERTIFIED files
# USA5C101.MD with the other US CASS files, CAN5C1.MD, AUS5C1.MD, NZL5C1.MD);
# --default-country XXX is the country of an address that names none
# (DefaultCountryISO3); --single-line gives each address as one complete text
# (FormatAddressComplete SINGLE_LINE), commas included.
# Only the library, the sample host and, with --demo, the demonstration
# database are built (in build/release), never the tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

# The usage is the header comment from its "Usage:" line on.
usage() {
  sed -n '/^# Usage:/,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0" >&2
  exit 2
}

# Options of the script itself set variables here; options of the sample
# host with a value go through to it as they are.
host_options=()
demo=0
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1 ;;
    --mode|--database|--default-country)
      if [ $# -lt 2 ]; then echo "$1 needs a value" >&2; usage; fi
      host_options+=("$1" "$2")
      shift ;;
    --single-line) host_options+=("$1") ;;
    --help|-h) usage ;;
    --*) echo "unknown option $1" >&2; usage ;;
    *) break ;;
  esac
  shift
done

. scripts/deps.sh
qv_install_deps

targets=(qv_sample)
if [ "$demo" = 1 ]; then
  targets+=(demo_database)
  host_options+=(--database build/release/demo)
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
exec build/release/qv_sample --file examples/addresses.txt "${host_options[@]}" "$@"
