// HongKongStreetSuffixes: the word list s_akusStreetSuffix: the two-character endings of Hong Kong street names.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongStreetSuffixes enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGSTREETSUFFIXES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGSTREETSUFFIXES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongStreetSuffixes {

extern const UniString s_akusStreetSuffix[];
inline constexpr std::uint64_t s_kstStreetSuffixCount = 427;

}  // namespace QV::HongKongStreetSuffixes

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGSTREETSUFFIXES_H
