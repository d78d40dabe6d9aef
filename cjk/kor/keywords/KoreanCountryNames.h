// KoreanCountryNames: the word list of the Korean grammars:
// names of Korea.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanCountryNames enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANCOUNTRYNAMES_H
#define QV_CJK_KOR_KEYWORDS_KOREANCOUNTRYNAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanCountryNames {

extern const UniString s_akusCountryListSort[];
inline constexpr std::uint64_t s_kstCountryListSortCount = 21;

}  // namespace QV::KoreanCountryNames

#endif  // QV_CJK_KOR_KEYWORDS_KOREANCOUNTRYNAMES_H
