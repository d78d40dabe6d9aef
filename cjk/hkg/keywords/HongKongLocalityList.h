// HongKongLocalityList: the word list s_akusHKGLocality: the Hong Kong locality names.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongLocalityList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITYLIST_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITYLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongLocalityList {

extern const UniString s_akusHKGLocality[];
inline constexpr std::uint64_t s_kstHKGLocalityCount = 272;

}  // namespace QV::HongKongLocalityList

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITYLIST_H
