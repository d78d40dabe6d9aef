// ChineseCountryHints: the word list s_akusCountryHints: the names of China in several languages and scripts, in code-point order.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterChineseCountryHints
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESECOUNTRYHINTS_H
#define QV_CJK_CHN_KEYWORDS_CHINESECOUNTRYHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::ChineseCountryHints {

extern const UniString s_akusCountryHints[];
inline constexpr std::uint64_t s_kstCountryHintsCount = 18;

}  // namespace QV::ChineseCountryHints

#endif  // QV_CJK_CHN_KEYWORDS_CHINESECOUNTRYHINTS_H
