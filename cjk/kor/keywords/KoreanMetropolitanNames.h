// KoreanMetropolitanNames: the word list of the Korean grammars:
// Korean metropolitan, special and special self-governing cities.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanMetropolitanNames enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANMETROPOLITANNAMES_H
#define QV_CJK_KOR_KEYWORDS_KOREANMETROPOLITANNAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanMetropolitanNames {

extern const UniString s_akusMetroPolitanNames[];
inline constexpr std::uint64_t s_kstMetroPolitanNamesCount = 25;

}  // namespace QV::KoreanMetropolitanNames

#endif  // QV_CJK_KOR_KEYWORDS_KOREANMETROPOLITANNAMES_H
