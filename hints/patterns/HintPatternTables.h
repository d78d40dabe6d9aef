// HintPatternTables: what a plausible address looks like in a country, as the
// free-form hint parser fits its candidates to it.
//
// A HintPatternBlock holds up to 50 HintPatterns, each a sequence of element
// hints in the order in which the elements follow each other (house number,
// street, locality, postal code ...), and three settings that steer the
// window scanners and the correction rules: whether a street-type suffix
// word marks a street, where a street-type word stands in the street (1
// first, 2 last, 3 either) and where the house number stands (1 before the
// street name, 2 after it).
//
//     const HintPatternBlock& b = GetHintPatternTableEntry(Country::kDEU);
//     for (std::uint64_t i = 0; i < CountHintPatterns(b); ++i)
//       ... b.m_aPatterns[i].m_aMasks ...
//
// There are 22 country blocks, four generic blocks for the other countries
// (chosen by street-type and house-number position) and the empty block
// (all zero, no patterns). A pattern ends at its first 0 value; a block's
// pattern list ends at the first pattern whose first value is 0, after the
// 50th slot at the latest.
//
// Every block and the table are constant data: nothing writes them, and any
// number of threads may read them at once from any static initialiser on.
#ifndef QV_HINTS_PATTERNS_HINTPATTERNTABLES_H
#define QV_HINTS_PATTERNS_HINTPATTERNTABLES_H

#include <cstddef>
#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

inline constexpr std::size_t kHintPatternMasks = 40;
inline constexpr std::size_t kHintPatternSlots = 50;
// Entries of the block table: CountryIndex 0 to 249.
inline constexpr std::size_t kHintPatternTableSize = 250;

struct HintPattern {
  ElementHintMask m_aMasks[kHintPatternMasks];
};

struct HintPatternBlock {
  bool m_bStreetTypeSuffix;
  std::int32_t m_i32StreetTypePosition;
  std::int32_t m_i32HouseNumberPosition;
  HintPattern m_aPatterns[kHintPatternSlots];
};

// The block table's entry for a CountryIndex: the country's own block for
// the 22 countries that have one, else the empty block. Values outside 0 to
// 249 (CountryIndex 250 included, which the table has no entry for) give
// the empty block as well.
const HintPatternBlock& GetHintPatternTableEntry(std::int32_t country) noexcept;

// The generic block with these positions (street type 1 or 2, house number
// 1 or 2); any other pair gives the empty block.
const HintPatternBlock& GetGenericHintPatternBlock(std::int32_t streetTypePosition,
                                                   std::int32_t houseNumberPosition) noexcept;

// The block with every field and every pattern 0.
const HintPatternBlock& GetEmptyHintPatternBlock() noexcept;

// The number of patterns in the block's list: the slots before the first
// pattern whose first value is 0, at most 50.
constexpr std::size_t CountHintPatterns(const HintPatternBlock& block) noexcept {
  std::size_t n = 0;
  while (n < kHintPatternSlots && block.m_aPatterns[n].m_aMasks[0] != 0) ++n;
  return n;
}

}  // namespace QV

#endif  // QV_HINTS_PATTERNS_HINTPATTERNTABLES_H
