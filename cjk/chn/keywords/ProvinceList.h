// ProvinceList: the word list s_akusProvinceList: the province name that the Chinese locality grammar takes as a locality.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterProvinceList
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_PROVINCELIST_H
#define QV_CJK_CHN_KEYWORDS_PROVINCELIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::ProvinceList {

extern const UniString s_akusProvinceList[];
inline constexpr std::uint64_t s_kstProvinceListCount = 1;

}  // namespace QV::ProvinceList

#endif  // QV_CJK_CHN_KEYWORDS_PROVINCELIST_H
