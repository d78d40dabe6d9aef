// The arrangements of candidate indexes that the token strategy tries.

#include <cstdint>
#include <utility>

#include "cjk/strategies/PatternScanner.h"

namespace QV {
namespace {

// The next ordering in lexicographic order (values compared unsigned);
// false, nothing changed, after the last.
bool NextOrdering(ZBRL::IntArray& p) {
  // Finds the last place where a value is smaller than its right neighbour, swaps it with the last
  // larger value behind it and reverses the rest: {0, 2, 1} becomes {1, 2, 0}, then {1, 0, 2}.
  const std::uint64_t m = p.Count();
  if (m < 2) return false;
  auto at = [&p](std::uint64_t i) { return static_cast<std::uint32_t>(p[i]); };
  std::uint64_t j = m - 1;
  while (j > 0 && !(at(j - 1) < at(j))) --j;
  if (j == 0) return false;
  const std::uint64_t pivot = j - 1;
  std::uint64_t l = m - 1;
  while (!(at(l) > at(pivot))) --l;
  std::swap(p[pivot], p[l]);
  for (std::uint64_t a = pivot + 1, b = m - 1; a < b; ++a, --b) std::swap(p[a], p[b]);
  return true;
}

}  // namespace

// A negative k counts as 0. Nothing is built until the first Next call, which state 0 leads to
// StartSize.
void PermutationIterator::Reset(std::int32_t n, std::int32_t k) {
  m_n = n;
  m_k = k < 0 ? 0 : k;
  m_state = 0;
  m_combination.Clear();
  m_combination.ReleaseStorage();
  m_permutation.Clear();
  m_permutation.ReleaseStorage();
}

void PermutationIterator::CopyCombination() {
  m_permutation.Clear();
  for (std::uint64_t i = 0; i < m_combination.Count(); ++i) m_permutation.Append(&m_combination[i]);
}

void PermutationIterator::StartSize() {
  m_combination.Clear();
  for (std::int32_t i = 0; i < m_k; ++i) m_combination.Append(&i);
  CopyCombination();
  m_state = 1;
}

// False from states 0 and 1 differs: state 0 has just put a first arrangement in place, while
// state 1 leaves the old one and moves on to the next combination.
bool PermutationIterator::Next() {
  switch (m_state) {
    case 0:
      StartSize();
      return false;
    case 1:
      if (NextOrdering(m_permutation)) return true;
      m_state = 2;
      return false;
    case 2: {
      for (std::int32_t i = m_k - 1; i >= 0; --i) {
        const auto u = static_cast<std::uint64_t>(i);
        // Slot i may rise to m_n - m_k + 1 + i, so m_n itself is a value in use. With m_n 3 and
        // m_k 2, {0, 3} has its last slot at the limit and becomes {1, 2}.
        if (m_combination[u] == m_n - m_k + 1 + i) continue;
        const std::int32_t v = m_combination[u] + 1;
        for (std::int32_t j = i; j < m_k; ++j) m_combination[static_cast<std::uint64_t>(j)] = v + (j - i);
        CopyCombination();
        m_state = 1;
        return true;
      }
      m_state = 3;
      return false;
    }
    case 3:
      if (m_k == 0) {
        m_state = 4;
        return false;
      }
      // All combinations of this size are used up, so the next smaller size starts again from 0,
      // 1, 2 and so on.
      --m_k;
      m_combination.Clear();
      m_combination.ReleaseStorage();
      m_permutation.Clear();
      m_permutation.ReleaseStorage();
      StartSize();
      return false;
    default:
      return true;
  }
}

}  // namespace QV
