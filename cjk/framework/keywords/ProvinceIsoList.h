// ProvinceIsoList: the word list s_akusProvinceISO: the 47 prefectures of
// Japan in romanised upper case, index k holding JP-(k+1).
//
// The list ends with an empty string; the count constant gives the number
// of entries before it. Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterProvinceIsoList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_PROVINCEISOLIST_H
#define QV_CJK_FRAMEWORK_KEYWORDS_PROVINCEISOLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::ProvinceIsoList {

extern const UniString s_akusProvinceISO[];
inline constexpr std::uint64_t s_kstProvinceISOCount = 47;

}  // namespace QV::ProvinceIsoList

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_PROVINCEISOLIST_H
