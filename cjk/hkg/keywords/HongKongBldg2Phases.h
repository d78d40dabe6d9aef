// HongKongBldg2Phases: the word list s_akusBldg2PhaseSortList: whole phase designations of a Hong Kong second building part.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBldg2Phases enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBLDG2PHASES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBLDG2PHASES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBldg2Phases {

extern const UniString s_akusBldg2PhaseSortList[];
inline constexpr std::uint64_t s_kstBldg2PhaseSortListCount = 55;

}  // namespace QV::HongKongBldg2Phases

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBLDG2PHASES_H
