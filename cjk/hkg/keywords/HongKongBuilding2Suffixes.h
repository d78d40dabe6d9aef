// HongKongBuilding2Suffixes: the word list s_akusBuilding2SuffixListSort: the characters and words that end a Hong Kong building name.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBuilding2Suffixes enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2SUFFIXES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2SUFFIXES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBuilding2Suffixes {

extern const UniString s_akusBuilding2SuffixListSort[];
inline constexpr std::uint64_t s_kstBuilding2SuffixListSortCount = 33;

}  // namespace QV::HongKongBuilding2Suffixes

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBUILDING2SUFFIXES_H
