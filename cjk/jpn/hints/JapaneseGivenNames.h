// JapaneseGivenNames: the Latin given names that the contact grammar looks for.
//
// Each list ends with an empty string; its count constant gives the number
// of words before it, the length a search is given. Lists marked sorted are
// in ascending UTF-16 order (equal words side by side) for a binary search;
// the others are tried in stored order up to the empty end mark. Built when
// the library is loaded and read-only afterwards; each list's registration
// (KeywordRegistry::Register<list>) enters it.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_GIVEN_NAMES_H
#define QV_CJK_JPN_HINTS_JAPANESE_GIVEN_NAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::JapaneseGivenNames {

// Sorted (1237 words).
inline constexpr std::uint64_t s_kstJPNMaleNamesSortCount = 1237;
extern const UniString s_akusJPNMaleNamesSort[s_kstJPNMaleNamesSortCount + 1];

// Sorted (326 words).
inline constexpr std::uint64_t s_kstJPNFemaleNamesSortCount = 326;
extern const UniString s_akusJPNFemaleNamesSort[s_kstJPNFemaleNamesSortCount + 1];

// Sorted (83 words).
inline constexpr std::uint64_t s_kstJPNUnisexNamesSortCount = 83;
extern const UniString s_akusJPNUnisexNamesSort[s_kstJPNUnisexNamesSortCount + 1];

}  // namespace QV::JapaneseGivenNames

#endif  // QV_CJK_JPN_HINTS_JAPANESE_GIVEN_NAMES_H
