// HongKongHillStreetSuffixes: the word list s_akusShanSuffix: Hong Kong street names that end in the hill word 山.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongHillStreetSuffixes enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGHILLSTREETSUFFIXES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGHILLSTREETSUFFIXES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongHillStreetSuffixes {

extern const UniString s_akusShanSuffix[];
inline constexpr std::uint64_t s_kstShanSuffixCount = 7;

}  // namespace QV::HongKongHillStreetSuffixes

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGHILLSTREETSUFFIXES_H
