# The examples of the README's "Using the library" section, taken from the
# README as they stand, against the installed tree: the C program through
# pkg-config and through find_package, the Java program through the jar.
# Each prints the country of its address.
. "$(dirname "$0")/common.sh"
work=$(scratch readme)
# The fenced blocks of the section, one file per language (c, cmake, java).
"${PYTHON}" - "${QV_SOURCE_DIR}/README.md" "${work}" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
section = re.search(r"^## Using the library\n(.*?)(?=^## )", text, re.S | re.M)
if not section:
    sys.exit("FAILED: README.md has no section 'Using the library'")
names = {"c": "hello.c", "cmake": "CMakeLists.txt", "java": "Hello.java"}
blocks = re.findall(r"^```(\w+)\n(.*?)^```$", section.group(1), re.S | re.M)
for lang, name in names.items():
    bodies = [b for l, b in blocks if l == lang]
    if len(bodies) != 1:
        sys.exit(f"FAILED: {len(bodies)} {lang} blocks in the section, one expected")
    open(f"{sys.argv[2]}/{name}", "w", encoding="utf-8").write(bodies[0])
PY
expected=GBR

# shellcheck disable=SC2046
(cd "${work}" && "${CC}" hello.c $(pkg-config --cflags --libs quorvat5) -o hello)
[ "$(LD_LIBRARY_PATH="${lib}" "${work}/hello")" = "${expected}" ] || fail "hello through pkg-config"

"${CMAKE}" -S "${work}" -B "${work}/build" -G Ninja -DCMAKE_C_COMPILER="${CC}" \
  -DCMAKE_PREFIX_PATH="${QV_PREFIX}" >"${work}/configure.txt"
"${CMAKE}" --build "${work}/build" >"${work}/build.txt" || { cat "${work}/build.txt"; fail "hello build"; }
[ "$("${work}/build/hello")" = "${expected}" ] || fail "hello through find_package"

if [ "${QV_WITH_JAVA}" = 1 ]; then
  (cd "${work}" && javac -cp "${jar}" Hello.java)
  [ "$(cd "${work}" && java -Djava.library.path="${lib}" -cp "${jar}:." Hello)" = "${expected}" ] ||
    fail "Hello through the jar"
fi
