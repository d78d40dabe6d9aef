// JapaneseBuildingHints: building words and names, housing and industrial estates, and centres.
//
// Each list ends with an empty string; its count constant gives the number
// of words before it, the length a search is given. Lists marked sorted are
// in ascending UTF-16 order (equal words side by side) for a binary search;
// the others are tried in stored order up to the empty end mark. Built when
// the library is loaded and read-only afterwards; each list's registration
// (KeywordRegistry::Register<list>) enters it.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_BUILDING_HINTS_H
#define QV_CJK_JPN_HINTS_JAPANESE_BUILDING_HINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::JapaneseBuildingHints {

// Sorted (208 words).
inline constexpr std::uint64_t s_kstBuildingHintsSortedCount = 208;
extern const UniString s_akusBuildingHintsSorted[s_kstBuildingHintsSortedCount + 1];

// Sorted (175 words).
inline constexpr std::uint64_t s_kstDanchiHintsCount = 175;
extern const UniString s_akusDanchiHints[s_kstDanchiHintsCount + 1];

// Sorted (9 words).
inline constexpr std::uint64_t s_kstCenterHintsSortedCount = 9;
extern const UniString s_akusCenterHintsSorted[s_kstCenterHintsSortedCount + 1];

}  // namespace QV::JapaneseBuildingHints

#endif  // QV_CJK_JPN_HINTS_JAPANESE_BUILDING_HINTS_H
