// BuildingHints: the word list s_akusBuildingHintsSorted: building words and names, Latin ones then Hanzi ones, in code-point order.
//
// The list ends with an empty string; the count constant gives the number
// of words before it (the length a binary search is given). Built when the
// library is loaded and read-only afterwards; KeywordRegistry::RegisterBuildingHints
// enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_CHN_KEYWORDS_BUILDINGHINTS_H
#define QV_CJK_CHN_KEYWORDS_BUILDINGHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::BuildingHints {

extern const UniString s_akusBuildingHintsSorted[];
inline constexpr std::uint64_t s_kstBuildingHintsSortedCount = 85;

}  // namespace QV::BuildingHints

#endif  // QV_CJK_CHN_KEYWORDS_BUILDINGHINTS_H
