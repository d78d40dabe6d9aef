# Sourced by the install tests. The environment (tests/install/InstallTests.cmake)
# gives QV_PREFIX (the installed tree), QV_LIBDIR, QV_INCLUDEDIR, QV_DATADIR,
# QV_SOURCE_DIR, QV_BUILD_DIR (the tree the tests were built in), QV_WORK
# (scratch space of the tests), QV_WITH_JAVA, CC,
# PYTHON and CMAKE.
set -euo pipefail

lib="${QV_PREFIX}/${QV_LIBDIR}"
jar="${QV_PREFIX}/${QV_DATADIR}/java/quorvat5.jar"
export PKG_CONFIG_PATH="${lib}/pkgconfig"
# Hosts find the library through what each test gives them, never through
# the caller's search path.
unset LD_LIBRARY_PATH

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A fresh scratch folder for one test.
scratch() {
  local dir="${QV_WORK}/$1"
  rm -rf "${dir}"
  mkdir -p "${dir}"
  echo "${dir}"
}

# expect_lines FILE PATTERN...: every extended regular expression matches a
# line of FILE.
expect_lines() {
  local file=$1
  shift
  local pattern
  for pattern in "$@"; do
    grep -Eq -- "${pattern}" "${file}" || { cat "${file}" >&2; fail "no line of ${file} matches '${pattern}'"; }
  done
}

# What the sample host prints for one address, on the built-in defaults.
readonly sample_address="10 Downing Street, London SW1A 2AA, United Kingdom"
check_sample_run() {
  local host=$1 out=$2
  "${host}" --mode PARSE "${sample_address}" >"${out}" 2>&1 || { cat "${out}" >&2; fail "${host} failed"; }
  expect_lines "${out}" '^version: 5\.13\.0\.' '^initialize: 900 ' '^  ProcessStatus: S4$' \
    '^  CountryISO3: GBR$' '^    PostalCode 1: SW1A 2AA$' '^    Street 1: DOWNING STREET$' \
    '^    Number 1: 10$' '^deinitialize: 0 OK$'
  # The library loaded is the installed one.
  local loaded
  loaded=$(ldd "${host}")
  grep -Fq "libQuorvat5.so.5 => ${lib}/libQuorvat5.so.5 " <<<"${loaded}" ||
    fail "${host} does not load ${lib}/libQuorvat5.so.5: ${loaded}"
}
