// IsSubBuildingNumberWord: whether one word may stand as a sub-building
// number: one character, digits only (every character of the digit
// class), or a single word that starts or ends with an ASCII digit ("3",
// "B", "12A", "A1"; not "FLAT", not "").
// Shared by the designator splits of new candidates and of result records.

#ifndef QV_PROCESSORS_SUBBUILDINGNUMBERWORD_H
#define QV_PROCESSORS_SUBBUILDINGNUMBERWORD_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

inline bool IsSubBuildingNumberWord(const UniString& word) {
  const auto digit = [](std::uint32_t c) { return c >= '0' && c <= '9'; };
  const std::int32_t n = static_cast<std::int32_t>(word.GetCharLength());
  if (n == 1) return true;
  if (n == 0 || word.FindChar(u' ', 0) >= 0) return false;
  if (IsAllDigits(word)) return true;
  return digit(word.CodePointAt(0)) || digit(word.CodePointAt(n - 1));
}

}  // namespace QV

#endif  // QV_PROCESSORS_SUBBUILDINGNUMBERWORD_H
