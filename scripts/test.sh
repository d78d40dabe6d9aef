#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test in the
# release build and in the sanitizer build, then the thread tests under
# ThreadSanitizer (the tsan preset builds the library and those tests only).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/deps.sh
qv_install_deps

jobs=$(nproc 2>/dev/null || echo 4)
status=0
for preset in release sanitize; do
  echo "=== ${preset}: configure"
  cmake --preset "${preset}" >/dev/null
  echo "=== ${preset}: build"
  cmake --build --preset "${preset}" -j "${jobs}"
  echo "=== ${preset}: test"
  if ! ctest --preset "${preset}" -j "${jobs}"; then
    status=1
  fi
  # The Java binding runs against the release library only (the sanitizer
  # runtime cannot be loaded into a JVM).
  if [ "${preset}" = release ]; then
    echo "=== ${preset}: Java binding"
    if ! scripts/java_test.sh "build/${preset}"; then
      status=1
    fi
  fi
done
echo "=== tsan: configure"
cmake --preset tsan >/dev/null
echo "=== tsan: build"
cmake --build --preset tsan -j "${jobs}"
echo "=== tsan: test"
# A report fails the test: ThreadSanitizer exits non-zero on any race.
if ! TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" ctest --preset tsan; then
  status=1
fi
exit "${status}"
