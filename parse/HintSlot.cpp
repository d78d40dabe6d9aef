#include "parse/HintSlot.h"

#include "parse/TokenRange.h"

namespace QV {

std::int32_t HintSlotTable::FindOrAdd(std::uint32_t* row, ElementHintMask hints,
                                      ElementHintMask extra, bool toggle) noexcept {
  const bool merged = extra != 0 && (extra & row[0]) != 0;
  const std::uint32_t value = merged ? (hints | extra) : hints;
  for (std::int32_t j = 1; j <= kHintAlternatives; ++j) {
    if (row[j] == value) return j;
    if (row[j] != 0) continue;
    row[j] = value;
    if (toggle) {
      row[0] ^= hints;
      if (merged) row[0] ^= extra;
    }
    return j;
  }
  return -1;
}

std::int32_t HintSlotTable::FindOrAdd(std::int32_t* row, ElementHintMask hints,
                                      ElementHintMask extra, bool toggle) noexcept {
  // Signed and unsigned words of one size may alias.
  return FindOrAdd(reinterpret_cast<std::uint32_t*>(row), hints, extra, toggle);
}

std::int32_t HintSlotTable::FindOrAddRangeHints(std::uint32_t* row, const TokenRange& range,
                                                ElementHintMask extra, bool toggle) noexcept {
  return FindOrAdd(row, range.GetHintMask(), extra, toggle);
}

std::int32_t HintSlotTable::FindOrAddRangeHints(std::int32_t* row, const TokenRange& range,
                                                ElementHintMask extra, bool toggle) noexcept {
  return FindOrAdd(reinterpret_cast<std::uint32_t*>(row), range.GetHintMask(), extra, toggle);
}

}  // namespace QV
