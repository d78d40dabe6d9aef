// HintCombination: one candidate assignment of element hints to the whole
// token sequence of a free-form input: an ordered list of token groups, each
// a TokenRange copy carrying one element-hint mask, with the verdict and the
// score that the rating gives it.
//
//     HintCombination c(allocator, whole);
//     TokenRange street = TokenRange::ConstructSub(whole, 0, 2);
//     street.SetHintMask(D_ST);
//     c.AddGroup(street);                 // group 0: tokens 0-1, D_ST
//     c.ExtendGroup(0, 1);                // now tokens 0-2
//
// The combination owns its groups: each is allocated from the group
// allocator and destroyed with the combination, the last first. A group
// index at or past the count throws AssertException; a failed allocation
// throws OutOfMemoryException and leaves the combination as it was.
//
// Thread-safety: a combination belongs to one hint-parser run on one thread.
#ifndef QV_HINTS_HINTCOMBINATION_H
#define QV_HINTS_HINTCOMBINATION_H

#include <cstdint>

#include "base/PointerList.h"
#include "parse/TokenRange.h"

namespace QV {

class HintCombination {
 public:
  // Room for this many groups when the first one is added.
  static constexpr std::uint64_t kInitialGroups = 20;

  // Empty, every value 0; groups and the combination on `allocator`.
  HintCombination(ZBRL::Allocator* allocator, const TokenRange& input)
      : HintCombination(allocator, input, allocator) {}
  // Empty, every value 0; the groups on their own allocator.
  HintCombination(ZBRL::Allocator* allocator, const TokenRange& input,
                  ZBRL::Allocator* groupAllocator)
      : m_allocator(allocator), m_input(&input), m_groups(groupAllocator, 1) {}
  HintCombination(const HintCombination&) = delete;
  HintCombination& operator=(const HintCombination&) = delete;
  ~HintCombination();

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  ZBRL::Allocator* GetGroupAllocator() const { return m_groups.GetAllocator(); }
  const TokenRange& GetInputRange() const { return *m_input; }

  // ---- Groups ----
  // Appends a group over the source's tokens with its hint mask and rule id
  // (weight 0, score 100), ORs the mask into the hint union; returns the
  // group's index.
  std::uint64_t AddGroup(const TokenRange& source);
  TokenRange& GetGroup(std::uint64_t index);
  const TokenRange& GetGroup(std::uint64_t index) const;
  std::uint64_t GetGroupCount() const { return m_groups.Count(); }
  bool IsEmpty() const { return m_groups.Count() == 0; }
  // Takes a group out (later groups move up) and destroys it; the hint
  // union stays as it was.
  void RemoveGroup(std::uint64_t index);
  // Grows a group by n tokens at its end; false when it cannot grow.
  bool ExtendGroup(std::uint64_t index, std::uint64_t n);
  // The same number of groups and, group by group, the same token count and
  // hint mask; where the groups start is not compared.
  bool Equals(const HintCombination& other) const;

  // Every value of `source` but its groups: hint union, state, score, flags,
  // carried values and counters.
  void CopyValues(const HintCombination& source);

  // ---- Values ----
  ElementHintMask GetHintUnion() const { return m_hintUnion; }
  // 0 not yet rated, 1 accepted, 2 rejected.
  std::int32_t GetState() const { return m_state; }
  void SetState(std::int32_t state) { m_state = state; }
  std::int32_t GetScore() const { return m_score; }
  void SetScore(std::int32_t score) { m_score = score; }
  bool IsOrderBroken() const { return m_orderBroken != 0; }
  void SetOrderBroken(std::uint8_t flag) { m_orderBroken = flag; }
  bool IsPatternMatched() const { return m_patternMatched != 0; }
  void SetPatternMatched(std::uint8_t flag) { m_patternMatched = flag; }
  // The current address zone and the zone of the first group, carried by
  // the combination builders.
  std::int32_t GetCurrentZone() const { return m_currentZone; }
  std::int32_t GetFirstZone() const { return m_firstZone; }
  void SetZones(std::int32_t current, std::int32_t first) {
    m_currentZone = current;
    m_firstZone = first;
  }
  void CountExtension() { ++m_extensionCount; }
  std::uint64_t GetExtensionCount() const { return m_extensionCount; }
  // The rating's counters: groups scored 80 (unconfirmed reference words),
  // groups confirmed by a sub-grammar, tokens of the groups scored 100.
  std::int32_t GetUnconfirmedReferenceGroups() const { return m_unconfirmedReferenceGroups; }
  std::int32_t GetGrammarConfirmedGroups() const { return m_grammarConfirmedGroups; }
  std::int32_t GetConfirmedTokens() const { return m_confirmedTokens; }
  void SetRatingCounters(std::int32_t unconfirmedReferenceGroups,
                         std::int32_t grammarConfirmedGroups, std::int32_t confirmedTokens) {
    m_unconfirmedReferenceGroups = unconfirmedReferenceGroups;
    m_grammarConfirmedGroups = grammarConfirmedGroups;
    m_confirmedTokens = confirmedTokens;
  }

 private:
  void DestroyGroup(TokenRange* group);

  ZBRL::Allocator* m_allocator;
  const TokenRange* m_input;
  ZBRL::PointerList<TokenRange*> m_groups;
  ElementHintMask m_hintUnion = 0;
  std::int32_t m_state = 0;
  std::int32_t m_score = 0;
  std::uint8_t m_orderBroken = 0;
  std::int32_t m_currentZone = 0;
  std::int32_t m_firstZone = 0;
  std::uint8_t m_patternMatched = 0;
  std::uint64_t m_extensionCount = 0;
  std::int32_t m_unconfirmedReferenceGroups = 0;
  std::int32_t m_grammarConfirmedGroups = 0;
  std::int32_t m_confirmedTokens = 0;
};

// True when the range holds at least one token and no token but its last
// has (match-form) separator text after it; false for an empty range. Keeps a hint from
// spanning a separator.
bool TokenRangeHasNoInnerBreak(const TokenRange& range);

}  // namespace QV

#endif  // QV_HINTS_HINTCOMBINATION_H
