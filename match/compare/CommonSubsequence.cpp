// UniString form of the LCS length.

#include "match/compare/CommonSubsequence.h"

#include "text/UniString.h"

namespace QV {

std::uint32_t FirstCodePoints(const UniString& text, std::uint32_t* out, std::uint32_t max) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t count = 0;
  if (!text.HasSurrogates()) {
    for (; count < n && count < max; ++count) out[count] = units[count];
    return count;
  }
  for (std::uint32_t i = 0; i < n && count < max; ++i) {
    std::uint32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      ++i;
    }
    out[count++] = cp;
  }
  return count;
}

std::uint32_t LcsLength(const UniString* a, const UniString* b) {
  if (a == nullptr || b == nullptr) return 0;
  std::uint32_t x[kMaxLcsCharacters];
  std::uint32_t y[kMaxLcsCharacters];
  const std::uint32_t n = FirstCodePoints(*a, x, kMaxLcsCharacters);
  const std::uint32_t m = FirstCodePoints(*b, y, kMaxLcsCharacters);
  if (n == 0 || m == 0) return 0;
  return LcsLength(x, n, y, m);
}

}  // namespace QV
