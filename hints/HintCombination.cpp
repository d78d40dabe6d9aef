/*
 * Manages the token groups of one hint combination, held as a list of pointers to separately
 * allocated range copies. Adding, removing and destroying groups use the list's own allocator, so
 * each block returns to where it came from. The hint union is kept beside the list and only gains
 * bits as groups are added.
 */
#include "hints/HintCombination.h"

#include <cstring>
#include <new>

namespace QV {
namespace {

[[noreturn]] void BadIndex() { throw ZBRL::Exception::AssertException("index < group count"); }

}  // namespace

HintCombination::~HintCombination() {
  while (m_groups.Count() > 0) {
    TokenRange* group = m_groups[m_groups.Count() - 1];
    m_groups.RemoveLast();
    DestroyGroup(group);
  }
}

// Groups are built by placement new, so the destructor is called by hand before the block is freed
// with the size it was allocated with.
void HintCombination::DestroyGroup(TokenRange* group) {
  group->~TokenRange();
  m_groups.GetAllocator()->Free(group, sizeof(TokenRange));
}

std::uint64_t HintCombination::AddGroup(const TokenRange& source) {
  ZBRL::Allocator* groups = m_groups.GetAllocator();
  // Room first, so that a refusal leaves nothing half-made.
  if (m_groups.Capacity() == 0) m_groups.ReserveExactly(kInitialGroups);
  // With the slot reserved before the group exists, the append below needs no growth that could
  // fail and leave the new group without an owner.
  m_groups.Reserve(m_groups.Count() + 1);
  void* block = ZBRL::Allocate(groups, sizeof(TokenRange));
  TokenRange* group = new (block) TokenRange(source);
  group->SetRuleId(source.GetRuleId());
  group->SetHintMask(source.GetHintMask());
  m_groups.Append(&group);
  m_hintUnion |= source.GetHintMask();
  return m_groups.Count() - 1;
}

TokenRange& HintCombination::GetGroup(std::uint64_t index) {
  if (index >= m_groups.Count()) BadIndex();
  return *m_groups[index];
}

const TokenRange& HintCombination::GetGroup(std::uint64_t index) const {
  if (index >= m_groups.Count()) BadIndex();
  return *m_groups[index];
}

void HintCombination::RemoveGroup(std::uint64_t index) {
  const std::uint64_t n = m_groups.Count();
  if (index >= n) BadIndex();
  TokenRange* group = m_groups[index];
  TokenRange** items = m_groups.Items();
  // The ranges overlap, hence memmove. With 5 groups and index 1, three pointers move from slots
  // 2-4 to 1-3, and RemoveLast drops the stale slot 4. For the last group, zero bytes move.
  std::memmove(items + index, items + index + 1, (n - index - 1) * sizeof(TokenRange*));
  m_groups.RemoveLast();
  DestroyGroup(group);
}

bool HintCombination::ExtendGroup(std::uint64_t index, std::uint64_t n) {
  // The range's own answer says whether room is left after growing, not
  // whether it grew.
  TokenRange& group = GetGroup(index);
  const std::uint64_t before = group.GetCount();
  group.ExtendBack(n);
  // A group of 2 tokens extended by 1 must now count 3. On false, nothing here restores the
  // earlier length.
  return group.GetCount() == before + n;
}

bool HintCombination::Equals(const HintCombination& other) const {
  if (m_groups.Count() != other.m_groups.Count()) return false;
  for (std::uint64_t i = 0; i < m_groups.Count(); ++i) {
    const TokenRange& a = *m_groups[i];
    const TokenRange& b = *other.m_groups[i];
    if (a.GetCount() != b.GetCount() || a.GetHintMask() != b.GetHintMask()) return false;
  }
  return true;
}

void HintCombination::CopyValues(const HintCombination& source) {
  // The union is replaced, not merged, so it can differ from the masks of this combination's own
  // groups.
  m_hintUnion = source.m_hintUnion;
  m_state = source.m_state;
  m_score = source.m_score;
  m_orderBroken = source.m_orderBroken;
  m_currentZone = source.m_currentZone;
  m_firstZone = source.m_firstZone;
  m_patternMatched = source.m_patternMatched;
  m_extensionCount = source.m_extensionCount;
  m_unconfirmedReferenceGroups = source.m_unconfirmedReferenceGroups;
  m_grammarConfirmedGroups = source.m_grammarConfirmedGroups;
  m_confirmedTokens = source.m_confirmedTokens;
}

bool TokenRangeHasNoInnerBreak(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n == 0) return false;
  // Writing i + 1 < n leaves out the last token, so a single token passes whatever follows it.
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    if (!range.GetToken(i).normalizedTrailingSeparators.IsEmpty()) return false;
  }
  return true;
}

}  // namespace QV
