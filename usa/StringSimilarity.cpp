// StringSimilarity: longest common subsequence with the length rules.
#include "usa/StringSimilarity.h"

#include <algorithm>
#include <cstdint>

namespace QV {

namespace {

// Upper bound on the characters of each text that are compared. It also sizes the two rows in
// CommonSubsequence, which have one extra cell for the empty prefix.
constexpr std::uint32_t kLcsLimit = 49;

std::uint32_t CommonSubsequence(const ByteString& a, const ByteString& b) {
  const std::uint32_t n = std::min(a.GetLength(), kLcsLimit);
  const std::uint32_t m = std::min(b.GetLength(), kLcsLimit);
  std::uint32_t previous[kLcsLimit + 1] = {};
  std::uint32_t current[kLcsLimit + 1] = {};
  for (std::uint32_t i = 1; i <= n; ++i) {
    for (std::uint32_t j = 1; j <= m; ++j) {
      current[j] = a.GetBuffer()[i - 1] == b.GetBuffer()[j - 1]
                       ? previous[j - 1] + 1
                       : std::max(previous[j], current[j - 1]);
    }
    // Only the last finished row is needed for the next, so two rows replace the full table.
    std::copy(current, current + m + 1, previous);
  }
  return previous[m];
}

}  // namespace

double StringSimilarity(const ByteString& a, const ByteString& b) {
  const double longer = std::max(a.GetLength(), b.GetLength());
  const double shorter = std::min(a.GetLength(), b.GetLength());
  if (longer == 0) return 100.0;
  const double c = CommonSubsequence(a, b);
  if (c == longer) return 100.0;
  // One extra character: lengths 5 and 6 give 100 * 10 / 11 = 90.9 instead of 83.3.
  if (c == shorter && longer - shorter == 1 && shorter > 4) {
    return 100.0 * 2 * shorter / (longer + shorter);
  }
  // Two extra characters: lengths 9 and 11 give 100 * 14 / 16 = 87.5 instead of 81.8.
  if (c == shorter && longer - shorter == 2 && shorter > 8) {
    return 100.0 * (shorter + 5) / (longer + 5);
  }
  // One differing character at equal length: 8 of 9 gives 100 * 17 / 18 = 94.4 instead of 88.9.
  if (c == shorter - 1 && longer == shorter && shorter > 8) {
    return 100.0 * (c + shorter) / (longer + shorter);
  }
  return 100.0 * c / longer;
}

}  // namespace QV
