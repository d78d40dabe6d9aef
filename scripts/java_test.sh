#!/usr/bin/env bash
# Builds the Java classes of the binding and its test program against the
# library of a build directory and runs the test under -Xcheck:jni.
# Usage: scripts/java_test.sh [build directory, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
out="${build}/java"
rm -rf "${out}"
mkdir -p "${out}"
javac -d "${out}" java/com/quorvat/*.java java/test/com/quorvat/*.java
java -Xcheck:jni -Djava.library.path="${build}" -cp "${out}" com.quorvat.BindingTest
