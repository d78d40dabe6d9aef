// Locality1LatinList: a word list of the Taiwanese locality grammar:
// romanised names of Taiwanese cities and counties.
//
// The list is sorted by UTF-16 code unit (two names stand twice, next to
// each other where they do) and ends with an empty string; the count
// constant gives the number of entries before it (the length its binary
// search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterLocality1LatinList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_TWN_KEYWORDS_LOCALITY1LATINLIST_H
#define QV_CJK_TWN_KEYWORDS_LOCALITY1LATINLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::Locality1LatinList {

extern const UniString s_akusLocality1LatinList[];
inline constexpr std::uint64_t s_kstLocality1LatinListCount = 24;

}  // namespace QV::Locality1LatinList

#endif  // QV_CJK_TWN_KEYWORDS_LOCALITY1LATINLIST_H
