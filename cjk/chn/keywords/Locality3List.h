// Locality3List: the word list s_akusLocality3List: the fixed names of the Chinese double-dependent-locality grammar, in code-point order.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterLocality3List
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_LOCALITY3LIST_H
#define QV_CJK_CHN_KEYWORDS_LOCALITY3LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::Locality3List {

extern const UniString s_akusLocality3List[];
inline constexpr std::uint64_t s_kstLocality3ListCount = 2;

}  // namespace QV::Locality3List

#endif  // QV_CJK_CHN_KEYWORDS_LOCALITY3LIST_H
