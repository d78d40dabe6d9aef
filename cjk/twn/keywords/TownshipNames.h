// TownshipNames: the word list of the Taiwanese dependent-locality grammar:
// the names of Taiwan's townships without their suffix, island names and
// five one-character names.
//
// The list is sorted by UTF-16 code unit and ends with an empty string; the
// count constant gives the number of entries before it (the length its
// binary search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterTownshipNames enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_TWN_KEYWORDS_TOWNSHIPNAMES_H
#define QV_CJK_TWN_KEYWORDS_TOWNSHIPNAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::TownshipNames {

extern const UniString s_akusTownshipNamesHints[];
inline constexpr std::uint64_t s_kstTownshipNamesHintsCount = 363;

}  // namespace QV::TownshipNames

#endif  // QV_CJK_TWN_KEYWORDS_TOWNSHIPNAMES_H
