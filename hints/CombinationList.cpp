#include "hints/CombinationList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace QV {

HintCombination& CombinationList::GetAt(std::uint64_t index) {
  if (index >= m_combinations.Count()) {
    throw ZBRL::Exception::AssertException("index < combination count");
  }
  return *m_combinations[index];
}

const HintCombination& CombinationList::GetAt(std::uint64_t index) const {
  return const_cast<CombinationList*>(this)->GetAt(index);
}

void CombinationList::Destroy(HintCombination* combination) {
  combination->~HintCombination();
  m_allocator->Free(combination, sizeof(HintCombination));
}

void CombinationList::AddCopy(const HintCombination& source) {
  if (source.GetScore() > m_bestScore) m_bestScore = source.GetScore();
  m_combinations.Reserve(m_combinations.Count() + 1);
  void* block = ZBRL::Allocate(m_allocator, sizeof(HintCombination));
  HintCombination* copy =
      new (block) HintCombination(m_allocator, *m_input, source.GetGroupAllocator());
  try {
    // The union is copied whole (it may hold masks of groups the source has
    // since removed); adding the groups ORs nothing new into it.
    copy->CopyValues(source);
    for (std::uint64_t i = 0; i < source.GetGroupCount(); ++i) copy->AddGroup(source.GetGroup(i));
  } catch (...) {
    Destroy(copy);
    throw;
  }
  m_combinations.Append(&copy);
}

void CombinationList::AddAll(const CombinationList& other) {
  // A list added to itself copies only what it held before.
  const std::uint64_t n = other.GetCount();
  for (std::uint64_t i = 0; i < n; ++i) AddCopy(other.GetAt(i));
}

void CombinationList::RemoveAt(std::uint64_t index) {
  const std::uint64_t n = m_combinations.Count();
  HintCombination* combination = &GetAt(index);
  HintCombination** items = m_combinations.Items();
  std::memmove(items + index, items + index + 1, (n - index - 1) * sizeof(HintCombination*));
  m_combinations.RemoveLast();
  Destroy(combination);
}

void CombinationList::Clear() {
  while (m_combinations.Count() > 0) {
    HintCombination* last = m_combinations[m_combinations.Count() - 1];
    m_combinations.RemoveLast();
    Destroy(last);
  }
}

namespace {

// Orders combinations by what Equals compares (group count, then each group's
// token count and hint mask): equal combinations compare 0.
int CompareGroups(const HintCombination& a, const HintCombination& b) {
  if (a.GetGroupCount() != b.GetGroupCount()) return a.GetGroupCount() < b.GetGroupCount() ? -1 : 1;
  for (std::uint64_t g = 0; g < a.GetGroupCount(); ++g) {
    const TokenRange& x = a.GetGroup(g);
    const TokenRange& y = b.GetGroup(g);
    if (x.GetCount() != y.GetCount()) return x.GetCount() < y.GetCount() ? -1 : 1;
    if (x.GetHintMask() != y.GetHintMask()) return x.GetHintMask() < y.GetHintMask() ? -1 : 1;
  }
  return 0;
}

}  // namespace

void CombinationList::RemoveDuplicates() {
  // Walking i over the first half and removing every later copy of entry i
  // makes entry i the first member of the i-th class of equal combinations
  // (in list order), and step i removes the rest of that class. So the
  // classes are found once by sorting, the classes whose step runs (i below
  // half the count left) are counted from their sizes, and one pass keeps
  // the rest in order.
  const std::uint64_t n = GetCount();
  if (n < 2) return;
  HintCombination** items = m_combinations.Items();
  std::vector<std::uint64_t> order(n);
  for (std::uint64_t k = 0; k < n; ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [items](std::uint64_t a, std::uint64_t b) {
    const int c = CompareGroups(*items[a], *items[b]);
    return c != 0 ? c < 0 : a < b;
  });
  // first[k]: the index of the first member of k's class; size[f]: the
  // class size, kept at its first member.
  std::vector<std::uint64_t> first(n);
  std::vector<std::uint64_t> size(n, 0);
  for (std::uint64_t s = 0; s < n;) {
    std::uint64_t e = s + 1;
    while (e < n && CompareGroups(*items[order[s]], *items[order[e]]) == 0) ++e;
    for (std::uint64_t t = s; t < e; ++t) first[order[t]] = order[s];
    size[order[s]] = e - s;
    s = e;
  }
  std::vector<bool> removesCopies(n, false);
  std::uint64_t count = n;
  std::uint64_t step = 0;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (first[k] != k) continue;
    if (step >= count / 2) break;
    removesCopies[k] = true;
    count -= size[k] - 1;
    ++step;
  }
  if (count == n) return;
  std::uint64_t kept = 0;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (first[k] != k && removesCopies[first[k]]) {
      Destroy(items[k]);
    } else {
      items[kept++] = items[k];
    }
  }
  while (m_combinations.Count() > kept) m_combinations.RemoveLast();
}

std::uint64_t CombinationList::Prune(bool dedupe) {
  ++m_pruneCalls;
  const std::uint64_t count = GetCount();
  // threshold + count after the last pass, saturated.
  const std::uint64_t due =
      m_pruneThreshold > std::numeric_limits<std::uint64_t>::max() - m_countAfterPrune
          ? std::numeric_limits<std::uint64_t>::max()
          : m_pruneThreshold + m_countAfterPrune;
  if (due > count) return count;
  m_pruneCalls = 0;
  for (std::uint64_t i = 0; i < GetCount();) {
    const HintCombination& c = GetAt(i);
    if (c.GetState() != 0 && static_cast<std::int64_t>(c.GetScore()) + 99 < m_bestScore) {
      RemoveAt(i);
    } else {
      ++i;
    }
  }
  if (dedupe) RemoveDuplicates();
  m_countAfterPrune = GetCount();
  return m_countAfterPrune;
}

void CombinationList::Sort(ZBRL::SortComparison comparison) {
  if (GetCount() < 2) return;
  ZBRL::QuickSortPointers(m_combinations.Items(), GetCount(), comparison);
}

}  // namespace QV
