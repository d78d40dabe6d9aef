// HongKongWarehouseWords: the word list s_akusWarehouse: the warehouse area words of the Hong Kong sub-building grammar.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongWarehouseWords enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGWAREHOUSEWORDS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGWAREHOUSEWORDS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongWarehouseWords {

extern const UniString s_akusWarehouse[];
inline constexpr std::uint64_t s_kstWarehouseCount = 4;

}  // namespace QV::HongKongWarehouseWords

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGWAREHOUSEWORDS_H
