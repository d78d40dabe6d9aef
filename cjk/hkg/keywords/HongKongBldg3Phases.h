// HongKongBldg3Phases: the word list s_akusBldg3PhaseSortList: whole phase designations of a Hong Kong third building part.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBldg3Phases enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBLDG3PHASES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBLDG3PHASES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBldg3Phases {

extern const UniString s_akusBldg3PhaseSortList[];
inline constexpr std::uint64_t s_kstBldg3PhaseSortListCount = 17;

}  // namespace QV::HongKongBldg3Phases

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBLDG3PHASES_H
