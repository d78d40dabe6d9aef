// HintPatternSelection: which hint-pattern block applies to a request, and
// the length of a pattern.
//
//     const HintPatternBlock& b =
//         SelectHintPatternBlock(country, header.houseNumberOrder, header.streetFormat);
//     std::uint32_t n = GetHintPatternLength(b.m_aPatterns[0]);
//
// Pure functions over constant data; safe from any thread.
#ifndef QV_HINTS_PATTERNS_HINTPATTERNSELECTION_H
#define QV_HINTS_PATTERNS_HINTPATTERNSELECTION_H

#include <cstdint>

#include "hints/patterns/HintPatternTables.h"

namespace QV {

// The status of a country that is not supported for the processing mode and
// type of input.
inline constexpr std::int32_t kHintCountryNotSupported = 1701;

// 0 for the 22 countries with a block of their own, kHintCountryNotSupported
// for every other value (0 and values above 250 included).
std::int32_t GetHintCountryStatus(std::int32_t country) noexcept;

// The block for a request of `country`. A country with its own block gets it
// whatever the two values say. For the others the reference data's
// house-number-order value (0 or 1) and street-format code choose a generic
// block:
//
//     order 1, format 1 or 4      street type first, house number first
//     order 1, format 0, 2 or 8   street type last,  house number first
//     order 0, format 1 or 4      street type first, house number after
//     order 0, format 0, 2 or 8   street type last,  house number after
//
// Any other pair (a caller whose header was never read passes -1) gives the
// table's entry, the empty block; so does CountryIndex 250, which the table
// has no entry for.
const HintPatternBlock& SelectHintPatternBlock(std::int32_t country,
                                               std::int32_t houseNumberOrder,
                                               std::int32_t streetFormatCode) noexcept;

// The number of values before the pattern's first 0; 0 when none of its 40
// values is 0.
std::uint32_t GetHintPatternLength(const HintPattern& pattern) noexcept;

}  // namespace QV

#endif  // QV_HINTS_PATTERNS_HINTPATTERNSELECTION_H
