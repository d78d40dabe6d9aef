#include "hints/CombinationList.h"

#include <cstring>
#include <limits>
#include <new>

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

void CombinationList::RemoveDuplicates() {
  for (std::uint64_t i = 0; i < GetCount() / 2; ++i) {
    for (std::uint64_t j = i; j < GetCount();) {
      if (j != i && GetAt(i).Equals(GetAt(j))) {
        RemoveAt(j);
      } else {
        ++j;
      }
    }
  }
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
