#!/usr/bin/env bash
# scripts/sample.sh hands every option but its own --demo and --help to the
# sample host as it is, in order, and builds what it needs. Run on a copy of
# the script in a scratch tree whose cmake, dpkg-query and sample host are
# stand-ins that record how they were called.
# Usage: sample_script.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
root=$(mktemp -d)
trap 'rm -rf "${root}"' EXIT
mkdir -p "${root}/scripts" "${root}/bin" "${root}/build/release"
cp "${source_dir}/scripts/sample.sh" "${source_dir}/scripts/deps.sh" "${root}/scripts/"
touch "${root}/build/release/build.ninja"
# Every package counts as installed; cmake only records its arguments.
printf '#!/bin/sh\nprintf "install ok installed"\n' >"${root}/bin/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "${root}" >"${root}/bin/cmake"
# The host prints one argument a line.
printf '#!/bin/sh\nfor a in "$@"; do echo "[$a]"; done\n' >"${root}/build/release/qv_sample"
chmod +x "${root}/bin/"* "${root}/build/release/qv_sample"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

run() {
  rm -f "${root}/cmake.log"
  PATH="${root}/bin:${PATH}" bash "${root}/scripts/sample.sh" "$@"
}

# Host options go through in order, values and addresses untouched; --demo
# builds and declares the demonstration database.
got=$(run --mode BATCH --demo --scope LOCALITY_LEVEL --max-results 3 --explain --frob "12 Gorge St, Sydny NSW 2000")
want=$(printf '[%s]\n' --file examples/addresses.txt --database build/release/demo --mode BATCH \
  --scope LOCALITY_LEVEL --max-results 3 --explain --frob "12 Gorge St, Sydny NSW 2000")
[ "${got}" = "${want}" ] || fail "the host got
${got}
instead of
${want}"
grep -q -- "--build --preset release --target qv_sample demo_database" "${root}/cmake.log" ||
  fail "cmake was called as $(cat "${root}/cmake.log")"

# Without --demo: no database, only the host built.
got=$(run --encoding ISO-8859-1 "x")
[ "${got}" = "$(printf '[%s]\n' --file examples/addresses.txt --encoding ISO-8859-1 x)" ] ||
  fail "without --demo the host got ${got}"
grep -q -- "--target qv_sample$" "${root}/cmake.log" || fail "cmake was called as $(cat "${root}/cmake.log")"

# --help: the script's own usage, then the host's.
got=$(run --help)
grep -q -- "--demo" <<<"${got}" || fail "--help does not show --demo: ${got}"
grep -qx -- "\[--help\]" <<<"${got}" || fail "--help does not ask the host: ${got}"
echo "scripts/sample.sh: options pass through"
