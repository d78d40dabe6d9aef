// HongKongProvince2Locality1List: the word list s_akusProvince2Locality1Same: names that are both a Hong Kong district and a locality.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongProvince2Locality1List enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LOCALITY1LIST_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LOCALITY1LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongProvince2Locality1List {

extern const UniString s_akusProvince2Locality1Same[];
inline constexpr std::uint64_t s_kstProvince2Locality1SameCount = 5;

}  // namespace QV::HongKongProvince2Locality1List

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LOCALITY1LIST_H
