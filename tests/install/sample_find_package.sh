# The sample host built against the installed tree by a CMake project that
# finds the package (tests/install/consumer/), run on one address: the
# imported target gives the header's folder and the library, and the build's
# run path finds the installed library.
. "$(dirname "$0")/common.sh"
work=$(scratch find_package)
"${CMAKE}" -S "${QV_SOURCE_DIR}/tests/install/consumer" -B "${work}/build" -G Ninja \
  -DCMAKE_C_COMPILER="${CC}" -DCMAKE_PREFIX_PATH="${QV_PREFIX}" \
  -DQV_SAMPLE_SOURCE="${QV_SOURCE_DIR}/examples/sample.c" >"${work}/configure.txt"
expect_lines "${work}/build/CMakeCache.txt" "^Quorvat5_DIR:PATH=${QV_PREFIX}/${QV_LIBDIR}/cmake/Quorvat5$"
"${CMAKE}" --build "${work}/build" >"${work}/build.txt" || { cat "${work}/build.txt"; fail "build"; }
check_sample_run "${work}/build/sample" "${work}/out.txt"
