# The usage examples of the installed header (Quorvat5.h) and of the Java
# class comment (com.quorvat.Quorvat), taken from the comments as they stand,
# built against the installed tree and run: each prints what its
# "// prints X" mark says.
. "$(dirname "$0")/common.sh"
work=$(scratch comments)
"${PYTHON}" - "${QV_PREFIX}/${QV_INCLUDEDIR}/Quorvat5.h" \
  "${QV_SOURCE_DIR}/java/com/quorvat/Quorvat.java" "${work}" <<'PY'
import html, re, sys
header, java, work = sys.argv[1:4]

def example(path, opening, closing, indent):
    """The lines of the comment's example block, without the comment marks."""
    text = open(path, encoding="utf-8").read()
    block = re.search(opening + r"\n(.*?)\n" + closing, text, re.S)
    if not block:
        sys.exit(f"FAILED: no example in {path}")
    lines = [re.sub(r"^ \*" + indent, "", l) for l in block.group(1).split("\n")]
    marks = [m for l in lines for m in re.findall(r"// prints (.*)$", l)]
    if len(marks) != 1:
        sys.exit(f"FAILED: {len(marks)} '// prints' marks in the example of {path}, one expected")
    return "\n".join(lines), marks[0].strip()

c_body, c_expect = example(header, r"results,\n \* singly or as one result XML document:\n \*",
                           r" \*\n", "     ")
open(f"{work}/example.c", "w").write(
    "#include <stdio.h>\n#include <Quorvat5.h>\n\nint main(void) {\n" + c_body + "\n  return 0;\n}\n")
open(f"{work}/example_c.expect", "w").write(c_expect + "\n")

java_body, java_expect = example(java, r" \* <pre>", r" \* </pre>", "   ")
open(f"{work}/CommentExample.java", "w").write(
    "import com.quorvat.AddressObject;\nimport com.quorvat.Quorvat;\n"
    "import com.quorvat.QuorvatException;\n\npublic class CommentExample {\n"
    "  public static void main(String[] args) {\n" + html.unescape(java_body) + "\n  }\n}\n")
open(f"{work}/example_java.expect", "w").write(java_expect + "\n")
PY

# shellcheck disable=SC2046
(cd "${work}" && "${CC}" -Wall -Wextra -Werror example.c $(pkg-config --cflags --libs quorvat5) \
  -o example) || fail "the header's example does not build"
LD_LIBRARY_PATH="${lib}" "${work}/example" >"${work}/example_c.out" || fail "the header's example failed"
diff -u "${work}/example_c.expect" "${work}/example_c.out" || fail "the header's example printed otherwise"

if [ "${QV_WITH_JAVA}" = 1 ]; then
  (cd "${work}" && javac -cp "${jar}" CommentExample.java) || fail "the Java class comment's example does not build"
  (cd "${work}" && java -Djava.library.path="${lib}" -cp "${jar}:." CommentExample) \
    >"${work}/example_java.out" || fail "the Java class comment's example failed"
  diff -u "${work}/example_java.expect" "${work}/example_java.out" ||
    fail "the Java class comment's example printed otherwise"
fi
