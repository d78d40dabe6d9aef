// MacauTaiSuffixList: the word list of the Macanese street grammar: street-name
// suffixes ending in "台".
//
// The list is sorted by UTF-16 code unit and ends with an empty string; the
// count constant gives the number of entries before it (the length its
// binary search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterMacauTaiSuffixList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUTAISUFFIXLIST_H
#define QV_CJK_MAC_KEYWORDS_MACAUTAISUFFIXLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::MacauTaiSuffixList {

extern const UniString s_akusTaiSuffixSorted[];
inline constexpr std::uint64_t s_kstTaiSuffixSortedCount = 5;

}  // namespace QV::MacauTaiSuffixList

#endif  // QV_CJK_MAC_KEYWORDS_MACAUTAISUFFIXLIST_H
