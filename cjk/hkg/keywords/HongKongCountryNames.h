// HongKongCountryNames: the word list s_akusCountryHintsSorted: the names under which Hong Kong is written as the country of an address.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongCountryNames enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGCOUNTRYNAMES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGCOUNTRYNAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongCountryNames {

extern const UniString s_akusCountryHintsSorted[];
inline constexpr std::uint64_t s_kstCountryHintsSortedCount = 20;

}  // namespace QV::HongKongCountryNames

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGCOUNTRYNAMES_H
