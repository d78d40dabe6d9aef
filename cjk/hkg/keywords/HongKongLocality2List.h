// HongKongLocality2List: the word list s_akusHKGLocality2: Hong Kong place names below the sub-locality, villages and estates.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongLocality2List enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITY2LIST_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITY2LIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongLocality2List {

extern const UniString s_akusHKGLocality2[];
inline constexpr std::uint64_t s_kstHKGLocality2Count = 190;

}  // namespace QV::HongKongLocality2List

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGLOCALITY2LIST_H
