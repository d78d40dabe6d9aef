#!/usr/bin/env bash
# The options of the sample host, run through the host on the demonstration
# database: each option changes what the engine is asked and the host says
# so; a wrong option or value is refused with a message and exit status 2.
# Usage: sample_options.sh QV_SAMPLE DEMO_DIR
set -euo pipefail
host=$1
demo=$2
out=$(mktemp)
trap 'rm -f "${out}"' EXIT

fail() {
  echo "FAILED: $*" >&2
  cat "${out}" >&2
  exit 1
}

# expect NAME PATTERN... -- ARGS...: the host exits 0 and each extended
# regular expression matches a line of its output.
expect() {
  local name=$1 patterns=()
  shift
  while [ "$1" != -- ]; do patterns+=("$1"); shift; done
  shift
  "${host}" "$@" >"${out}" 2>&1 || fail "${name}: exit status $?"
  local p
  for p in "${patterns[@]}"; do
    grep -aEq -- "${p}" "${out}" || fail "${name}: no line matches '${p}'"
  done
}

# refuse NAME PATTERN ARGS...: exit status 2 and the message on stderr.
refuse() {
  local name=$1 pattern=$2 status=0
  shift 2
  "${host}" "$@" >/dev/null 2>"${out}" || status=$?
  [ "${status}" = 2 ] || fail "${name}: exit status ${status}, 2 expected"
  grep -Eq -- "${pattern}" "${out}" || fail "${name}: no message '${pattern}'"
}

db=(--database "${demo}")
sydney="12 Gorge St, Sydny NSW 2000"

# --help lists every option the host reads (the names its parser compares).
"${host}" --help >"${out}" || fail "--help: exit status $?"
for option in $(grep -o '"--[a-z-]*"' "$(dirname "$0")/../../examples/sample.c" | tr -d '"' | sort -u); do
  [ "${option}" = -- ] && continue
  grep -Eq -- "^  ${option}( |$)" "${out}" || fail "--help does not list ${option}"
done

# --scope: at the locality level the misspelt street is no longer graded as
# corrected (position 6 of ElementResultStatus), while the locality still is.
expect scope-all 'ElementResultStatus: [0-9A-F]{2}7[0-9A-F]{3}7' -- \
  "${db[@]}" --default-country AUS --mode BATCH --scope ALL "${sydney}"
expect scope-locality 'MatchingScope LOCALITY_LEVEL: 0 OK' \
  'ElementResultStatus: [0-9A-F]{2}7[0-9A-F]{3}[^7]' 'Locality 1: SYDNEY' -- \
  "${db[@]}" --default-country AUS --mode BATCH --scope LOCALITY_LEVEL "${sydney}"

# --max-results: a city name of many states completes to as many results as
# asked, beyond the engine's default limit of 20 too.
expect max-results-1 'MaxResultCount 1: 0 OK' '^  Count: 1$' -- \
  "${db[@]}" --default-country USA --mode FASTCOMPLETION --max-results 1 "SPRINGFIELD"
expect max-results-3 '^  Count: 3$' -- \
  "${db[@]}" --default-country USA --mode FASTCOMPLETION --max-results 3 "SPRINGFIELD"
expect max-results-30 '^initialize: 0 ' '^  Count: (2[1-9]|30)$' -- \
  "${db[@]}" --default-country USA --mode FASTCOMPLETION --max-results 30 "SPRINGFIELD"

# --encoding: a Latin-1 address is read and its correction printed in
# Latin-1 (ß is the byte 0xDF); --input-encoding alone prints UTF-8.
latin1=$(printf 'Chauseestra\xdfe 10, 10115 Berlin, Deutschland')
expect encoding 'ISO-8859-1 in and out' "$(printf 'Street 1: Chausseestra\xdfe$')" -- \
  "${db[@]}" --mode BATCH --encoding ISO-8859-1 "${latin1}"
expect input-encoding 'ISO-8859-1 in, UTF-8 out' 'Street 1: Chausseestraße$' 'ProcessStatus: C4' -- \
  "${db[@]}" --mode BATCH --input-encoding ISO-8859-1 "${latin1}"
expect result-encoding 'UTF-8 in, ISO-8859-1 out' "$(printf 'Street 1: Chausseestra\xdfe$')" -- \
  "${db[@]}" --mode BATCH --result-encoding ISO-8859-1 "Chauseestraße 10, 10115 Berlin, Deutschland"

# --explain: the status letters and each non-zero position in words.
expect explain '^    C4: corrected' '^ +0 PostalCode F: matched exactly$' \
  '^ +6 Street 7: matched with differences: corrected$' '^ +18 Country 4: the default country$' \
  '^      S: street address$' -- \
  "${db[@]}" --default-country AUS --mode BATCH --explain "${sydney}"
# A missing database: the N code and the engine's own text of status 1500.
expect explain-no-database '^    N2: processed as PARSE instead.*\(1500 ' -- \
  --default-country AUS --mode BATCH --explain "${sydney}"
# Without --explain the host prints no explanation.
expect no-explain '^  ProcessStatus: C4$' -- "${db[@]}" --default-country AUS --mode BATCH "${sydney}"
if grep -q 'corrected' "${out}"; then fail "an explanation without --explain"; fi

# Wrong options and values.
refuse unknown-option "unknown option '--frob'" --frob "${sydney}"
refuse missing-value "a value is missing after '--scope'" --scope
refuse mode "--mode takes a mode name, not 'BATCHY'" --mode BATCHY "${sydney}"
refuse scope "--scope takes a MatchingScope name, not 'STREET'" --scope STREET "${sydney}"
refuse max-results-zero "from 1 to 100, not '0'" --max-results 0 "${sydney}"
refuse max-results-text "from 1 to 100, not '5x'" --max-results 5x "${sydney}"
refuse max-results-large "from 1 to 100, not '101'" --max-results 101 "${sydney}"
refuse country "three capital letters, not 'aus'" --default-country aus "${sydney}"
refuse encoding-16bit "8-bit text.*not 'UTF-16LE'" --encoding UTF-16LE "${sydney}"
refuse encoding-unknown "the engine refused the parameters" --encoding NO-SUCH-CODE "${sydney}"
refuse database "cannot read the database directory" --database /nonexistent/qv "${sydney}"
echo "sample host options: all cases pass"
