// BuildingStreetHints: the word list s_akusBuildingSTHintsSorted: building names that are split off a street that follows them.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterBuildingStreetHints
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_BUILDINGSTREETHINTS_H
#define QV_CJK_CHN_KEYWORDS_BUILDINGSTREETHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::BuildingStreetHints {

extern const UniString s_akusBuildingSTHintsSorted[];
inline constexpr std::uint64_t s_kstBuildingSTHintsSortedCount = 1;

}  // namespace QV::BuildingStreetHints

#endif  // QV_CJK_CHN_KEYWORDS_BUILDINGSTREETHINTS_H
