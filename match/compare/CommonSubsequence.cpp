// UniString form of the LCS length.

#include "match/compare/CommonSubsequence.h"

#include <algorithm>

#include "text/UniString.h"

namespace QV {

std::uint32_t FirstCodePoints(const UniString& text, std::uint32_t* out, std::uint32_t max) {
  // Characters as the string counts them: a well-formed pair is one, a lone
  // low surrogate belongs to the character before it.
  const std::uint32_t n = std::min(text.GetCharLength(), max);
  if (!text.HasSurrogates()) {
    const char16_t* units = text.GetUnits();
    for (std::uint32_t i = 0; i < n; ++i) out[i] = units[i];
    return n;
  }
  for (std::uint32_t i = 0; i < n; ++i) out[i] = text.CodePointAt(static_cast<std::int32_t>(i));
  return n;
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
