# The installed library's soname is libQuorvat5.so.5 and it exports the QV_
# functions of the installed header and the JNI entry points, nothing else.
. "$(dirname "$0")/common.sh"
"${PYTHON}" "${QV_SOURCE_DIR}/tools/check_library_exports.py" "${lib}/libQuorvat5.so.5.13.0" \
  "${QV_PREFIX}/${QV_INCLUDEDIR}/Quorvat5.h"
if [ "${QV_WITH_JAVA}" = 1 ]; then
  symbols=$(nm -D --defined-only "${lib}/libQuorvat5.so.5.13.0")
  grep -q ' T JNI_OnLoad$' <<<"${symbols}" || fail "the installed library lacks the JNI entry points"
fi
