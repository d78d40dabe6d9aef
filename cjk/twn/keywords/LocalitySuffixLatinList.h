// LocalitySuffixLatinList: a word list of the Taiwanese locality grammar:
// Latin city, county and island words with their abbreviations and misspellings.
//
// The list is sorted by UTF-16 code unit (two names stand twice, next to
// each other where they do) and ends with an empty string; the count
// constant gives the number of entries before it (the length its binary
// search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterLocalitySuffixLatinList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_TWN_KEYWORDS_LOCALITYSUFFIXLATINLIST_H
#define QV_CJK_TWN_KEYWORDS_LOCALITYSUFFIXLATINLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::LocalitySuffixLatinList {

extern const UniString s_akusLocalitySuffixLatinList[];
inline constexpr std::uint64_t s_kstLocalitySuffixLatinListCount = 14;

}  // namespace QV::LocalitySuffixLatinList

#endif  // QV_CJK_TWN_KEYWORDS_LOCALITYSUFFIXLATINLIST_H
