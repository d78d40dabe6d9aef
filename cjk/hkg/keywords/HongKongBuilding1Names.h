// HongKongBuilding1Names: the word list s_akusBuilding1CompleteListSort: building names that the Hong Kong building grammar takes whole.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBuilding1Names enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING1NAMES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING1NAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBuilding1Names {

extern const UniString s_akusBuilding1CompleteListSort[];
inline constexpr std::uint64_t s_kstBuilding1CompleteListSortCount = 19;

}  // namespace QV::HongKongBuilding1Names

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING1NAMES_H
