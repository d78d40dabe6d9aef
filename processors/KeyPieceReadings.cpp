// The word keys of a key piece: the readings of its name field.

#include "processors/KeyPieceReadings.h"

namespace QV {

std::vector<UniString> KeyPieceReadings(const UniString& piece) {
  const char16_t* units = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  // The name field: after the second '_' up to the third (or the end).
  std::uint32_t separators = 0;
  for (std::uint32_t i = 0; i < n; ++i) separators += units[i] == u'_' ? 1 : 0;
  std::uint32_t begin = 0;
  std::uint32_t end = n;
  if (separators >= 2) {
    std::uint32_t seen = 0;
    std::uint32_t i = 0;
    for (; i < n && seen < 2; ++i) seen += units[i] == u'_' ? 1 : 0;
    begin = i;
    end = begin;
    while (end < n && units[end] != u'_') ++end;
  }
  std::vector<UniString> readings;
  std::uint32_t start = begin;
  for (std::uint32_t i = begin; i <= end; ++i) {
    if (i < end && units[i] != u'^') continue;
    if (i > start) {
      readings.push_back(UniString::ConstructFromUnitsCountedWithAllocator(
          piece.GetAllocator(), units + start, i - start));
    }
    start = i + 1;
  }
  return readings;
}

}  // namespace QV
