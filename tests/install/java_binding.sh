# The binding's test program compiled against the installed jar alone and run
# with the installed library on java.library.path.
. "$(dirname "$0")/common.sh"
work=$(scratch java)
javac -implicit:none -cp "${jar}" -d "${work}/classes" \
  "${QV_SOURCE_DIR}/java/test/com/quorvat/BindingTest.java"
# Only the test program was compiled: the binding's classes come from the jar.
compiled=$(cd "${work}/classes" && find . -name '*.class' ! -name 'BindingTest*.class')
[ -z "${compiled}" ] || fail "compiled beside the jar: ${compiled}"
java -Xcheck:jni -Djava.library.path="${lib}" -cp "${jar}:${work}/classes" \
  com.quorvat.BindingTest >"${work}/out.txt" 2>&1 || { cat "${work}/out.txt"; fail "BindingTest"; }
expect_lines "${work}/out.txt" '^Java binding: [0-9]+ checks passed$'
