// MacauMaSuffixList: the word list of the Macanese street grammar: street-name
// suffixes ending in "馬".
//
// The list is sorted by UTF-16 code unit and ends with an empty string; the
// count constant gives the number of entries before it (the length its
// binary search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterMacauMaSuffixList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUMASUFFIXLIST_H
#define QV_CJK_MAC_KEYWORDS_MACAUMASUFFIXLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::MacauMaSuffixList {

extern const UniString s_akusMaSuffixSorted[];
inline constexpr std::uint64_t s_kstMaSuffixSortedCount = 3;

}  // namespace QV::MacauMaSuffixList

#endif  // QV_CJK_MAC_KEYWORDS_MACAUMASUFFIXLIST_H
