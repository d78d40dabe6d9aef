// KyotoStreetParts: the characters that may stand at each position of a Kyoto street name.
//
// Each list ends with an empty string; its count constant gives the number
// of words before it, the length a search is given. Lists marked sorted are
// in ascending UTF-16 order (equal words side by side) for a binary search;
// the others are tried in stored order up to the empty end mark. Built when
// the library is loaded and read-only afterwards; each list's registration
// (KeywordRegistry::Register<list>) enters it.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_KYOTO_STREET_PARTS_H
#define QV_CJK_JPN_HINTS_KYOTO_STREET_PARTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KyotoStreetParts {

// Sorted (21 words).
inline constexpr std::uint64_t s_kstKyotoStreetPart1Count = 21;
extern const UniString s_akusKyotoStreetPart1[s_kstKyotoStreetPart1Count + 1];

// Sorted (13 words).
inline constexpr std::uint64_t s_kstKyotoStreetPart2Count = 13;
extern const UniString s_akusKyotoStreetPart2[s_kstKyotoStreetPart2Count + 1];

// Sorted (27 words).
inline constexpr std::uint64_t s_kstKyotoStreetPart4Count = 27;
extern const UniString s_akusKyotoStreetPart4[s_kstKyotoStreetPart4Count + 1];

// Sorted (32 words).
inline constexpr std::uint64_t s_kstKyotoStreetPart5Count = 32;
extern const UniString s_akusKyotoStreetPart5[s_kstKyotoStreetPart5Count + 1];

// Sorted (22 words).
inline constexpr std::uint64_t s_kstKyotoStreetPart6Count = 22;
extern const UniString s_akusKyotoStreetPart6[s_kstKyotoStreetPart6Count + 1];

}  // namespace QV::KyotoStreetParts

#endif  // QV_CJK_JPN_HINTS_KYOTO_STREET_PARTS_H
