// KoreanBuildingHints: the word list of the Korean grammars:
// Hangul building words a building name ends in.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanBuildingHints enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANBUILDINGHINTS_H
#define QV_CJK_KOR_KEYWORDS_KOREANBUILDINGHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanBuildingHints {

extern const UniString s_akusBuildingtSortedHints[];
inline constexpr std::uint64_t s_kstBuildingtSortedHintsCount = 8;

}  // namespace QV::KoreanBuildingHints

#endif  // QV_CJK_KOR_KEYWORDS_KOREANBUILDINGHINTS_H
