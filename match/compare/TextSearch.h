// Two small searches on unit texts used by the whole-text comparison.
//
//     FindInWindow(L, n, 4, S, m, offset);   // S inside L starting below 4
//     SharesPrefix(a, n, b, m, 3);           // first 3 units agree
//
// Thread-safety: no state.
#pragma once

#include <cstdint>

namespace QV {

// True when S (m units) occurs in L (n units) at a start offset below
// `window`; `offset` receives the offset (0 written first). Equal lengths
// need equal texts; a window of 0 finds nothing.
template <typename U>
bool FindInWindow(const U* L, std::uint64_t n, std::uint64_t window, const U* S, std::uint64_t m,
                  std::int64_t& offset) {
  offset = 0;
  if (window == 0 || n < m) return false;
  if (n == m) {
    for (std::uint64_t i = 0; i < n; ++i) {
      if (L[i] != S[i]) return false;
    }
    return true;
  }
  if (m == 0) return true;
  const std::uint64_t last = (n - m < window - 1) ? n - m : window - 1;
  for (std::uint64_t i = 0; i <= last; ++i) {
    if (L[i] != S[0]) continue;
    offset = static_cast<std::int64_t>(i);
    std::uint64_t k = 1;
    while (k < m && L[i + k] == S[k]) ++k;
    if (k == m) return true;
  }
  return false;
}

// True when the two texts agree in their first n units. Texts of different
// lengths must both reach n units; texts of equal length below n are
// compared whole.
template <typename U>
bool SharesPrefix(const U* a, std::uint64_t lengthA, const U* b, std::uint64_t lengthB,
                  std::uint64_t n) {
  std::uint64_t count = n;
  if (lengthA != lengthB) {
    if (lengthA < n || lengthB < n) return false;
  } else if (lengthA < n) {
    count = lengthA;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace QV
