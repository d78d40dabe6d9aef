// KoreanLocality1List: the word list of the Korean grammars:
// Korean cities, counties and districts with their final word.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanLocality1List enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1LIST_H
#define QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanLocality1List {

extern const UniString s_akusKORLocality1Sorted[];
inline constexpr std::uint64_t s_kstKORLocality1SortedCount = 205;

}  // namespace QV::KoreanLocality1List

#endif  // QV_CJK_KOR_KEYWORDS_KOREANLOCALITY1LIST_H
