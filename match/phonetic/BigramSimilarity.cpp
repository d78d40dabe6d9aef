// Bigram similarity (see BigramSimilarity.h).

#include "match/phonetic/BigramSimilarity.h"

#include <algorithm>

namespace QV {
namespace {

// Scores two texts by their shared pairs of neighbouring characters. The longer text goes into
// PairIndex; one pass over the m + 1 pairs of the shorter then counts matched index entries (j),
// matched pairs (k) and a bonus for matches in a row (run). A backward walk over the longer text's
// marks yields its own adjacency count (a). The share of matched pairs and both adjacency terms
// are combined into a percentage q, which is scaled and then lowered for unequal lengths or
// truncation.
constexpr std::uint32_t kMaxText = 100;
constexpr std::uint32_t kBucketSize = 19;

// Position index of the longer text: 128 buckets by the low seven bits of a
// character, each with up to 19 positions in increasing order and a used
// mark per entry.
struct PairIndex {
  std::uint8_t count[128];
  std::uint8_t position[128][kBucketSize];
  bool used[128][kBucketSize];

  void Add(std::uint8_t c, std::uint8_t pos) {
    const std::uint8_t b = c & 0x7F;
    // Occurrences past the nineteenth are dropped and can't match; in the space bucket the virtual
    // space at position 0 already takes one entry.
    if (count[b] >= kBucketSize) return;
    position[b][count[b]] = pos;
    used[b][count[b]] = false;
    ++count[b];
  }
};

}  // namespace

std::uint32_t BigramSimilarity(const std::uint8_t* first, const std::uint8_t* second,
                               std::uint32_t firstLength, std::uint32_t secondLength,
                               bool truncated) {
  if (firstLength == 0 || secondLength == 0 || first == nullptr || second == nullptr) return 0;
  if (firstLength > kMaxText) {
    firstLength = kMaxText;
    truncated = true;
  }
  if (secondLength > kMaxText) {
    secondLength = kMaxText;
    truncated = true;
  }
  const bool secondIndexed = secondLength >= firstLength;
  const std::uint8_t* L = secondIndexed ? second : first;
  const std::uint8_t* S = secondIndexed ? first : second;
  const std::int32_t n = static_cast<std::int32_t>(secondIndexed ? secondLength : firstLength);
  const std::int32_t m = static_cast<std::int32_t>(secondIndexed ? firstLength : secondLength);

  PairIndex index{};
  index.Add(' ', 0);
  for (std::int32_t p = 1; p <= n; ++p) index.Add(L[p - 1], static_cast<std::uint8_t>(p));

  // Successor of position p of L: the character at p + 1, the virtual space
  // after position n.
  auto successor = [&](std::int32_t p) -> std::uint8_t { return p < n ? L[p] : ' '; };

  bool matchedL[kMaxText + 1] = {};
  bool matchedS[kMaxText + 1] = {};
  std::int32_t j = 0;
  std::int32_t k = 0;
  std::int32_t run = 0;
  for (std::int32_t i = 0; i <= m; ++i) {
    const std::uint8_t x = i == 0 ? ' ' : S[i - 1];
    const std::uint8_t y = i == m ? ' ' : S[i];
    const std::uint8_t b = x & 0x7F;
    bool firstMatch = true;
    for (std::uint8_t e = 0; e < index.count[b]; ++e) {
      const std::int32_t p = index.position[b][e];
      // The bucket fixes only the low seven bits of the first character, while the second is
      // compared in all eight.
      if (successor(p) != y) continue;
      // An entry adds to j once even if the shorter text repeats the pair, but one pair may claim
      // several entries, so j and k can differ.
      if (!index.used[b][e]) {
        index.used[b][e] = true;
        ++j;
        matchedL[p] = true;
      }
      if (firstMatch) {
        firstMatch = false;
        matchedS[i] = true;
        ++k;
        if (i >= 1) run += matchedS[i - 1] ? 2 : -1;
      }
    }
  }
  if (k == 0) return 0;
  // A lone match is worth one pair out of m + 1, so m = 4 gives 200,000; truncation takes nothing
  // off here.
  if (j == 1 && k == 1) return 1000000u / static_cast<std::uint32_t>(m + 1);

  std::int32_t a = j - (matchedL[n] ? 0 : 1);
  for (std::int32_t p = n; p >= 1;) {
    if (!matchedL[p]) {
      p -= 1;
    } else if (matchedL[p - 1]) {
      a += 2;
      p -= 1;
    } else {
      // The position below is known to be unmatched, so the walk steps over both.
      a -= 1;
      p -= 2;
    }
  }

  std::int64_t e1 = 0;
  std::int64_t d1 = 22;
  if (a > 0) {
    e1 = static_cast<std::int64_t>(a) * 100 * std::min(a, 10) / (((3 * (j + n) - 3) / 2) + 1);
    d1 = std::min(a, 10) + 20;
  }
  const std::int32_t r = run + k;
  std::int64_t e2 = 0;
  std::int64_t d2 = 2;
  if (r > 0) {
    e2 = static_cast<std::int64_t>(r) * 100 * std::min(r, 10) / (((3 * (k + m) - 3) / 2) + 1);
    d2 = std::min(r, 10);
  }
  if (e1 + e2 > 0 && k < m) ++k;
  // SMITH against SMYTH: j = k = 4 and a = r = 7, so e1 = e2 = 4900 / 13 = 376; k is raised to 5
  // and q = (1666 + 376 + 376) / (27 + 7) = 71, a score of 710,000.
  const std::int64_t q = (2000 * static_cast<std::int64_t>(k) / (m + 1) + e1 + e2) / (d1 + d2);

  std::int64_t score;
  bool lowerable;
  if (q == 100 && n != m) {
    // Each character of difference costs 20,000, down to 620,000 at 19; larger differences all
    // give 600,000.
    score = n - m <= 19 ? 1000000 - 20000 * static_cast<std::int64_t>(n - m) : 600000;
    lowerable = true;
  } else {
    score = q * 10000;
    lowerable = q > 10;
  }
  if (truncated && lowerable && score > 100000) score -= 100000;
  return static_cast<std::uint32_t>(std::max<std::int64_t>(score, 0));
}

}  // namespace QV
