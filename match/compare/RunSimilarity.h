// Run-weighted similarity: percentages (0 to 100) of how much two short texts
// have in common, in which common units standing together in unbroken runs
// count for more than scattered ones.
//
// RunSimilarity3 weighs a run of L units 1, 4, 9, then 3L; RunSimilarity2,
// the milder one, 1, 4, then 2L. The better of the forward and the backward
// reading counts.
//
//     RunSimilarity3(hello, 5, hallo, 5);   // 66
//     RunSimilarity2(hello, 5, hallo, 5);   // 70
//
// Texts of more than 49 units score 0. The forms' entries refuse an empty
// form with QV_TokenListException 11.
//
// Thread-safety: no state; two 51 x 51 byte tables on the stack.
#pragma once

#include <cstdint>

#include "match/compare/MatchingExceptions.h"
#include "match/compare/UnitText.h"

namespace QV {

inline constexpr std::uint32_t kMaxRunUnits = 49;

namespace run_detail {

// Best run weight of A against B, read forwards or backwards.
template <typename U>
std::uint32_t Weight(const U* a, std::uint32_t n, const U* b, std::uint32_t m, bool backwards,
                     const std::uint8_t (&increment)[4]) {
  std::uint8_t S[kMaxRunUnits + 1][kMaxRunUnits + 1] = {};
  std::uint8_t R[kMaxRunUnits + 1][kMaxRunUnits + 1] = {};
  for (std::uint32_t j = 1; j <= n; ++j) {
    const U x = backwards ? a[n - j] : a[j - 1];
    for (std::uint32_t k = 1; k <= m; ++k) {
      const U y = backwards ? b[m - k] : b[k - 1];
      std::uint32_t value;
      std::uint32_t run;
      if (x == y) {
        const std::uint32_t r = R[j - 1][k - 1];
        value = S[j - 1][k - 1] + increment[r < 3 ? r : 3];
        run = r + 1;
      } else {
        value = S[j - 1][k - 1];
        run = 0;
      }
      if (S[j - 1][k] >= value) {
        value = S[j - 1][k];
        run = 0;
      }
      if (S[j][k - 1] >= value) {
        value = S[j][k - 1];
        run = 0;
      }
      S[j][k] = static_cast<std::uint8_t>(value);
      R[j][k] = static_cast<std::uint8_t>(run < 255 ? run : 255);
    }
  }
  return S[n][m];
}

template <typename U>
std::uint32_t BestWeight(const U* a, std::uint32_t n, const U* b, std::uint32_t m,
                         const std::uint8_t (&increment)[4]) {
  const std::uint32_t forward = Weight(a, n, b, m, false, increment);
  const std::uint32_t backward = Weight(a, n, b, m, true, increment);
  return forward > backward ? forward : backward;
}

inline constexpr std::uint8_t kIncrement3[4] = {1, 3, 5, 3};
inline constexpr std::uint8_t kIncrement2[4] = {1, 3, 2, 2};

}  // namespace run_detail

template <typename U>
std::int32_t RunSimilarity3(const U* a, std::uint32_t n, const U* b, std::uint32_t m) {
  if (a == nullptr || b == nullptr || n < 1 || n > kMaxRunUnits || m < 1 || m > kMaxRunUnits) {
    return 0;
  }
  const std::uint32_t w = run_detail::BestWeight(a, n, b, m, run_detail::kIncrement3);
  return static_cast<std::int32_t>(w * 200 / (3 * n + 3 * m));
}

template <typename U>
std::int32_t RunSimilarity2(const U* a, std::uint32_t n, const U* b, std::uint32_t m) {
  if (a == nullptr || b == nullptr || n < 1 || n > kMaxRunUnits || m < 1 || m > kMaxRunUnits) {
    return 0;
  }
  const std::uint32_t w = run_detail::BestWeight(a, n, b, m, run_detail::kIncrement2);
  return static_cast<std::int32_t>(w * 100 / (n + m));
}

template <typename Form>
std::int32_t RunSimilarity3OfForms(const Form& a, const Form& b) {
  if (FormIsEmpty(a) || FormIsEmpty(b)) throw QV_TokenListException(11);
  return RunSimilarity3(a.m_psText, FormLength(a), b.m_psText, FormLength(b));
}

template <typename Form>
std::int32_t RunSimilarity2OfForms(const Form& a, const Form& b) {
  if (FormIsEmpty(a) || FormIsEmpty(b)) throw QV_TokenListException(11);
  return RunSimilarity2(a.m_psText, FormLength(a), b.m_psText, FormLength(b));
}

}  // namespace QV
