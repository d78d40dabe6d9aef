# The sample host built against the installed tree through pkg-config alone
# (no include or library path of the source or build tree), run on one
# address with the installed library.
. "$(dirname "$0")/common.sh"
work=$(scratch pkgconfig)
[ "$(pkg-config --modversion quorvat5)" = 5.13.0 ] || fail "pkg-config version $(pkg-config --modversion quorvat5)"
cp "${QV_SOURCE_DIR}/examples/sample.c" "${work}/"
# shellcheck disable=SC2046
"${CC}" -Wall -Wextra -Werror -o "${work}/sample" "${work}/sample.c" $(pkg-config --cflags --libs quorvat5)
export LD_LIBRARY_PATH="${lib}"
check_sample_run "${work}/sample" "${work}/out.txt"
