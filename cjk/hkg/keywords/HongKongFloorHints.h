// HongKongFloorHints: the word list s_akusFloorHintsSorted: Hong Kong floor descriptions taken whole.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongFloorHints enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGFLOORHINTS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGFLOORHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongFloorHints {

extern const UniString s_akusFloorHintsSorted[];
inline constexpr std::uint64_t s_kstFloorHintsSortedCount = 16;

}  // namespace QV::HongKongFloorHints

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGFLOORHINTS_H
