// HongKongProvince2Street1List: the word list s_akusProvince2Street1Same: Hong Kong district names that are also street names.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongProvince2Street1List enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2STREET1LIST_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2STREET1LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongProvince2Street1List {

extern const UniString s_akusProvince2Street1Same[];
inline constexpr std::uint64_t s_kstProvince2Street1SameCount = 11;

}  // namespace QV::HongKongProvince2Street1List

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGPROVINCE2STREET1LIST_H
