#!/usr/bin/env bash
# Builds libFuzzer targets with the fuzz preset (clang, AddressSanitizer;
# build/fuzz) and runs them from scratch folders, as fuzz/README.md
# describes: new inputs go to the working corpus (QV_FUZZ_WORK, default
# /tmp/qv-fuzz/TARGET/corpus), the committed seeds of fuzz/corpus/TARGET are
# read but never written, and crash, timeout, leak and out-of-memory inputs
# land in the scratch folder.
#
# Usage:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer option ...]
#       one target, e.g. scripts/fuzz.sh XmlReaderFuzz 600 -jobs=1
#   scripts/fuzz.sh --all SECONDS [TARGET ...]
#       a campaign: every target of fuzz/ (or the ones named) for SECONDS
#       each, QV_FUZZ_PARALLEL (default 4) at a time, one line per target
#       appended to fuzz/CAMPAIGNS.md: date, commit, seconds, inputs run,
#       coverage (libFuzzer's cov and ft), findings (the inputs left in the
#       scratch folder, or the exit status when libFuzzer stopped without
#       one). Exits 1 when any target found something.
# Environment: QV_FUZZ_JOBS (build parallelism, default 4), QV_FUZZ_WORK
# (one target), QV_FUZZ_PARALLEL (campaign), QV_FUZZ_ROOT (campaign scratch
# root, default /tmp/qv-fuzz).
# Exit status of a single run: libFuzzer's (0 when the time ran out without
# a finding).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer option ...]" >&2
  echo "       scripts/fuzz.sh --all SECONDS [TARGET ...]" >&2
  exit 2
}

[ $# -ge 2 ] || usage
campaign=0
if [ "$1" = --all ]; then
  campaign=1
  shift
fi
seconds=$1
# One target: TARGET SECONDS; a campaign: SECONDS first.
if [ "$campaign" = 1 ]; then
  case "$seconds" in
    ''|*[!0-9]*) echo "SECONDS must be a whole number" >&2; exit 2 ;;
  esac
fi

if [ "$campaign" = 0 ]; then
  target=$seconds
  seconds=$2
  case "$seconds" in
    ''|*[!0-9]*) echo "SECONDS must be a whole number" >&2; exit 2 ;;
  esac
  shift 2
  targets=("$target")
else
  shift
  if [ $# -gt 0 ]; then
    targets=("$@")
  else
    targets=()
    for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
  fi
fi
for t in "${targets[@]}"; do
  if [ ! -f "fuzz/$t.cpp" ]; then
    echo "no fuzz target fuzz/$t.cpp" >&2
    exit 2
  fi
done

. scripts/deps.sh
QV_PACKAGES+=(clang libclang-rt-14-dev)
qv_install_deps

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build build/fuzz -j "${QV_FUZZ_JOBS:-4}" \
  --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

# libFuzzer options of a target beyond the common ones. The targets listed
# here reach 50,000 to 200,000 features, and libFuzzer's entropic
# scheduling keeps a frequency of every feature an input hits: that
# bookkeeping took 40 to 55% of the time of CountryValidationFuzz and
# CanadaProcessorFuzz (perf, 60-second runs). Without it the listed targets
# ran two to six times as many inputs in the same minute, with about the
# same coverage. An option given on the command line comes after these and
# wins (-entropic=1). CjkFrameworkFuzz and CjkRomanisedFuzz reach fewer
# features, but their inputs hit many of them: the bookkeeping took 17% and
# 5% of their time.
#
# CountryValidationFuzz also runs without libFuzzer's per-input leak check:
# the engine and the address object it keeps across inputs hold caches
# for the process (the context cache of file blocks, kept work areas), so
# most inputs allocate more than they free, and libFuzzer ran each of
# those again under LeakSanitizer, finding nothing (a third of a slow
# input's time; a third as many inputs in a minute). A leak still ends the run: the
# sanitizer's check at the process's exit reports it (the exit status the
# campaign records), and the corpus replay (FuzzReplay.CountryValidationFuzz)
# checks it on every committed input; -detect_leaks=1 on the command line
# gives the per-input check back to pin an input down.
#
# -max_len: a target that reads only the first bytes of an input, or passes
# over a longer one, is given inputs of at most that size. With the common
# 16,384 bytes, libFuzzer grows its inputs past what the target reads as a
# campaign goes on, and every mutation of the bytes beyond is a run that
# reaches nothing new (the same scans of the same cut text, or no run at
# all). The figure is the target's own limit, so no input it reads is left
# out: the CJK grammar targets read 128 UTF-16 units (TaiwanMacauGrammarsFuzz
# after its first byte), CjkFrameworkFuzz passes over texts of more than 512
# units, CjkRomanisedFuzz over inputs of more than 4,096 bytes,
# CountryRecognitionFuzz over more than 2,000 units after its two first
# bytes, CountryValidationFuzz over more than 2,048 bytes, and the hint
# parser takes no text longer than 251 characters (MaxHintTextLength; as
# UTF-16 after the country byte and the 0xFF marker, surrogate pairs all:
# 1,006 bytes).
target_options() {
  case "$1" in
    CountryValidationFuzz)
      echo -entropic=0 -detect_leaks=0 -max_len=2048 ;;
    HintParserFuzz)
      echo -entropic=0 -max_len=1024 ;;
    CjkFrameworkFuzz)
      echo -entropic=0 -max_len=1024 ;;
    CjkRomanisedFuzz)
      echo -entropic=0 -max_len=4096 ;;
    CanadaProcessorFuzz|ParseFuzz|LexiconFuzz)
      echo -entropic=0 ;;
    CjkJapaneseGrammarFuzz|ChineseGrammarsFuzz)
      echo -max_len=256 ;;
    TaiwanMacauGrammarsFuzz)
      echo -max_len=257 ;;
    CountryRecognitionFuzz)
      echo -max_len=4003 ;;
  esac
}

# Runs one target for $2 seconds in scratch folder $3; libFuzzer options
# follow (after the target's own, so that they can override them). Its
# output goes to $3/log.
run_target() {
  local t=$1 secs=$2 work=$3
  shift 3
  mkdir -p "$work/corpus"
  mkdir -p "$root/fuzz/corpus/$t"
  # shellcheck disable=SC2046 # the options are words
  (cd "$work" && "$root/build/fuzz/fuzz_$t" "$work/corpus" "$root/fuzz/corpus/$t" \
     -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
     -print_final_stats=1 $(target_options "$t") "$@")
}

if [ "$campaign" = 0 ]; then
  work=${QV_FUZZ_WORK:-/tmp/qv-fuzz/$target}
  run_target "$target" "$seconds" "$work" "$@"
  exit $?
fi

scratch=${QV_FUZZ_ROOT:-/tmp/qv-fuzz}
parallel=${QV_FUZZ_PARALLEL:-4}
commit=$(git rev-parse --short HEAD)
if ! git diff --quiet HEAD -- . 2>/dev/null; then commit="$commit+changes"; fi
day=$(date -u +%Y-%m-%d)
log=fuzz/CAMPAIGNS.md
if [ ! -f "$log" ]; then
  cat > "$log" <<'EOF'
# Fuzz campaigns

One line per target and run of `scripts/fuzz.sh --all SECONDS` (fuzz
preset, clang, AddressSanitizer): the date (UTC), the commit (`+changes`
when the tree had uncommitted changes), the seconds it ran, the inputs run
(libFuzzer's `number_of_executed_units`), the coverage at the end (`cov`
edges and `ft` features), and the findings: the crash, timeout, leak and
out-of-memory inputs it left, or the exit status when it stopped without
one. A finding is mended and its input committed to `corpus/<Target>/`; the
line stays as it was recorded.

| date | commit | target | seconds | inputs run | coverage | findings |
|---|---|---|---|---|---|---|
EOF
fi

status=0
running=0
for t in "${targets[@]}"; do
  work="$scratch/$t"
  rm -f "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-* "$work/log"
  mkdir -p "$work"
  ( set +e; run_target "$t" "$seconds" "$work" > "$work/log" 2>&1; echo $? > "$work/status" ) &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

for t in "${targets[@]}"; do
  work="$scratch/$t"
  rc=$(cat "$work/status" 2>/dev/null || echo "?")
  # No match is an empty answer, not a failure of the script.
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -1 |
        sed 's/cov: \([0-9]*\) ft: \([0-9]*\)/cov \1, ft \2/' || true)
  found=$(cd "$work" && ls crash-* timeout-* leak-* oom-* 2>/dev/null | tr '\n' ' ' | sed 's/ $//' || true)
  if [ -z "$found" ]; then
    if [ "$rc" = 0 ]; then found=none; else found="exit $rc (see $work/log)"; fi
  fi
  [ "$found" = none ] || status=1
  echo "| $day | $commit | $t | $seconds | ${units:-?} | ${cov:-?} | $found |" >> "$log"
  echo "$t: ${units:-?} inputs, ${cov:-?}, findings: $found"
done
exit "$status"
