// MachiOrChoList: the word list s_akusMachiOrChoSortL: romanised spellings
// of machi and chō, in ascending code units.
//
// The list ends with an empty string; the count constant gives the number
// of entries before it. Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterMachiOrChoList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_MACHIORCHOLIST_H
#define QV_CJK_FRAMEWORK_KEYWORDS_MACHIORCHOLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::MachiOrChoList {

extern const UniString s_akusMachiOrChoSortL[];
inline constexpr std::uint64_t s_kstMachiOrChoSortLCount = 7;

}  // namespace QV::MachiOrChoList

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_MACHIORCHOLIST_H
