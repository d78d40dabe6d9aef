/*
 * Picks a country's hint-pattern block, its own first and otherwise a generic one chosen by two
 * layout values, and measures zero-terminated patterns.
 */
#include "hints/patterns/HintPatternSelection.h"

namespace QV {

// Compares block addresses, not contents: an entry counts as unsupported only when it is the
// shared empty block itself.
std::int32_t GetHintCountryStatus(std::int32_t country) noexcept {
  if (country < 0 || country >= static_cast<std::int32_t>(kHintPatternTableSize)) {
    return kHintCountryNotSupported;
  }
  // The countries with a block of their own are exactly those whose table
  // entry is not the empty block.
  return &GetHintPatternTableEntry(country) == &GetEmptyHintPatternBlock()
             ? kHintCountryNotSupported
             : 0;
}

const HintPatternBlock& SelectHintPatternBlock(std::int32_t country,
                                               std::int32_t houseNumberOrder,
                                               std::int32_t streetFormatCode) noexcept {
  if (GetHintCountryStatus(country) == 0) return GetHintPatternTableEntry(country);
  if (houseNumberOrder == 0 || houseNumberOrder == 1) {
    // Order 0 becomes position 2, so order 0 with format 8 asks for generic block (2, 2).
    const std::int32_t houseNumberPosition = houseNumberOrder == 1 ? 1 : 2;
    switch (streetFormatCode) {
      case 1:
      case 4:
        return GetGenericHintPatternBlock(1, houseNumberPosition);
      case 0:
      case 2:
      case 8:
        return GetGenericHintPatternBlock(2, houseNumberPosition);
      default:
        break;
    }
  }
  // Out-of-range countries also get here, so the lookup has to accept them.
  return GetHintPatternTableEntry(country);
}

std::uint32_t GetHintPatternLength(const HintPattern& pattern) noexcept {
  for (std::uint32_t i = 0; i < kHintPatternMasks; ++i) {
    if (pattern.m_aMasks[i] == 0) return i;
  }
  // A full array gives 0, just like a pattern starting with 0.
  return 0;
}

}  // namespace QV
