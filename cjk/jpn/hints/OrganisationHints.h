// OrganisationHints: complete organisation names, the words such names are made of, and the words that mark a company.
//
// Each list ends with an empty string; its count constant gives the number
// of words before it, the length a search is given. Lists marked sorted are
// in ascending UTF-16 order (equal words side by side) for a binary search;
// the others are tried in stored order up to the empty end mark. Built when
// the library is loaded and read-only afterwards; each list's registration
// (KeywordRegistry::Register<list>) enters it.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_ORGANISATION_HINTS_H
#define QV_CJK_JPN_HINTS_ORGANISATION_HINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::OrganisationHints {

// Sorted (658 words).
inline constexpr std::uint64_t s_kstOrgCompleteSortedListCount = 658;
extern const UniString s_akusOrgCompleteSortedList[s_kstOrgCompleteSortedListCount + 1];

// Sorted (723 words).
inline constexpr std::uint64_t s_kstOrgPartialSortedListCount = 723;
extern const UniString s_akusOrgPartialSortedList[s_kstOrgPartialSortedListCount + 1];

// Sorted (254 words).
inline constexpr std::uint64_t s_kstCompanyHintsSortedCount = 254;
extern const UniString s_akusCompanyHintsSorted[s_kstCompanyHintsSortedCount + 1];

}  // namespace QV::OrganisationHints

#endif  // QV_CJK_JPN_HINTS_ORGANISATION_HINTS_H
