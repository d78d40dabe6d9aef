// ChineseProvinceAbbreviations: the word list s_akusProvinceAbbrevHintsSort: the abbreviations of the Chinese province-level divisions, in code-point order.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterChineseProvinceAbbreviations
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_CHINESEPROVINCEABBREVIATIONS_H
#define QV_CJK_CHN_KEYWORDS_CHINESEPROVINCEABBREVIATIONS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::ChineseProvinceAbbreviations {

extern const UniString s_akusProvinceAbbrevHintsSort[];
inline constexpr std::uint64_t s_kstProvinceAbbrevHintsSortCount = 35;

}  // namespace QV::ChineseProvinceAbbreviations

#endif  // QV_CJK_CHN_KEYWORDS_CHINESEPROVINCEABBREVIATIONS_H
