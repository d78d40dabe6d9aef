// CharClassTable: the flat table of class words, expanded at compile time from
// the compact generated form, and ComputeCharClassFlags.

#include "text/CharClass.h"

#include "text/CharClassTableData.h"

namespace QV {

static constexpr std::array<std::uint32_t, 0x10000> ExpandCharClassTable() {
  std::array<std::uint32_t, 0x10000> table{};
  for (std::uint32_t u = 0; u < 0x10000; ++u) {
    const std::uint8_t page = CharClassData::kCharClassPageOf[u >> 8];
    table[u] = CharClassData::kCharClassPalette[CharClassData::kCharClassPages[page][u & 0xFF]];
  }
  return table;
}

alignas(64) constinit const std::array<std::uint32_t, 0x10000> CharClassTable =
    ExpandCharClassTable();

std::uint32_t ComputeCharClassFlags(const char16_t* units, std::uint32_t count) {
  std::uint32_t flags = 0;
  for (std::uint32_t i = 0; i < count; ++i) flags |= CharClassTable[units[i]];
  if ((flags & CC_SURROGATE) == 0) return flags;
  // The table gives every surrogate the plain supplementary word; look for an
  // Extension B ideograph among the well-formed pairs.
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    if (IsHighSurrogate(units[i]) && IsLowSurrogate(units[i + 1])) {
      const std::uint32_t cp = CombineSurrogates(units[i], units[i + 1]);
      if (cp >= 0x20000 && cp <= 0x2A6DF) return flags | kExtensionBBits;
      ++i;
    }
  }
  return flags;
}

}  // namespace QV
