// HongKongBuilding2Names: the word list s_akusBuilding2CompleteListSort: complete names of Hong Kong buildings and estates.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBuilding2Names enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2NAMES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2NAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBuilding2Names {

extern const UniString s_akusBuilding2CompleteListSort[];
inline constexpr std::uint64_t s_kstBuilding2CompleteListSortCount = 64;

}  // namespace QV::HongKongBuilding2Names

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2NAMES_H
