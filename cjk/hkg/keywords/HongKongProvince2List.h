// HongKongProvince2List: the word list s_akusHKGProvince2: the Hong Kong district names, the second province level.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongProvince2List enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LIST_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongProvince2List {

extern const UniString s_akusHKGProvince2[];
inline constexpr std::uint64_t s_kstHKGProvince2Count = 17;

}  // namespace QV::HongKongProvince2List

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2LIST_H
