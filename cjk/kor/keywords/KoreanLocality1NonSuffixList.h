// KoreanLocality1NonSuffixList: the word list of the Korean grammars:
// Korean cities, counties and districts without their final word.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanLocality1NonSuffixList enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1NONSUFFIXLIST_H
#define QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1NONSUFFIXLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanLocality1NonSuffixList {

extern const UniString s_akusKORLocality1NonSuffixSorted[];
inline constexpr std::uint64_t s_kstKORLocality1NonSuffixSortedCount = 199;

}  // namespace QV::KoreanLocality1NonSuffixList

#endif  // QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1NONSUFFIXLIST_H
