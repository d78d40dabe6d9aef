/*
 * Searches depth-first for ways to cut the tokens into consecutive groups with one hint apiece.
 * Run settles the mask table and starts Extend at token 0. Extend adds a group and calls itself on
 * the remaining tokens; past the last token it has the scorer join and rate the candidate, and
 * File sorts it by state and order. The recursion shares the result list and the step counter, so
 * early finds decide how far later branches go.
 */
#include "hints/HintCombinationSearch.h"

#include "base/Exceptions.h"
#include "hints/HintContext.h"
#include "hints/TokenHintCheck.h"

namespace QV {
namespace {

// The hints a group may take, in the order they are sought; index 13 is
// the empty hint.
constexpr ElementHintMask kSearchOrder[] = {R_ORG, R_DEP, R_CNT, R_FCT, D_SBLDG, D_BLDG, D_ST,
                                            D_NR,  D_DS,  C_PC,  C_LO1, C_PV1,   C_CO,  0};
constexpr std::uint32_t kEmptyHint = 13;

}  // namespace

// Context, store, whole and results are held by reference and must outlive the search. With 6
// tokens the filing limit is 30, so Extend turns back once results hold 31.
HintCombinationSearch::HintCombinationSearch(ZBRL::Allocator* allocator, HintContext& context,
                                             const HintStore& store, const TokenRange& whole,
                                             std::uint64_t tokenCount, CombinationList& results)
    : m_allocator(allocator),
      m_context(context),
      m_scorer(allocator, &context),
      m_store(store),
      m_table(allocator),
      m_whole(whole),
      m_tokenCount(tokenCount),
      m_results(results),
      m_listA(allocator, whole),
      m_listB(allocator, whole),
      m_listC(allocator, whole),
      m_filingLimit(kFilingFactor * tokenCount) {
  m_scorer.LoadElementLimits();
  m_table.Fill(store);
}

void HintCombinationSearch::CheckTokenHints() {
  TokenHintCheck::RunFor(m_context.GetCountry(), m_whole, m_table);
}

bool HintCombinationSearch::Carries(std::uint64_t t, ElementHintMask h) const {
  return (m_table.GetAllAt(t) & h) == h;
}

void HintCombinationSearch::Run() {
  try {
    CheckTokenHints();
    HintCombination start(m_allocator, m_whole);
    Extend(m_whole, start, 0, 0);
    m_results.AddAll(m_listA);
    m_results.AddAll(m_listB);
    m_results.AddAll(m_listC);
    m_listA.Clear();
    m_listB.Clear();
    m_listC.Clear();
    m_results.Prune(true);
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
    // What was filed stays; the side lists are left as they are.
  }
}

// A state other than 1 or 2 matches no list, and the candidate is dropped.
void HintCombinationSearch::File(HintCombination& c) {
  CombinationList* target = nullptr;
  if (!c.IsOrderBroken() && c.GetState() == 1) {
    target = &m_results;
  } else if (m_fallback) {
    if (c.IsOrderBroken() && c.GetState() == 1) target = &m_listA;
    if (!c.IsOrderBroken() && c.GetState() == 2) target = &m_listB;
    if (c.IsOrderBroken() && c.GetState() == 2) target = &m_listC;
  }
  if (target == nullptr) return;
  target->AddCopy(c);
  target->Prune(true);
}

// The range rest must start at token p, as groups are cut from its front. If tokens 0 and 1 carry
// D_ST, token 1 also D_NR, and no flag or limit interferes, the order is D_ST over both, D_ST then
// D_NR, D_ST twice.
void HintCombinationSearch::Extend(const TokenRange& rest, HintCombination& candidate,
                                   std::uint64_t p, std::uint32_t first) {
  if (m_results.GetCount() > m_filingLimit || m_ceilingReached) return;
  if (++m_steps > m_stepCeiling) {
    m_ceilingReached = true;
    return;
  }
  if (!m_scorer.FitsElementLimits(candidate)) return;
  const std::uint64_t n = m_tokenCount;
  if (p >= n) {
    m_scorer.JoinRepeatedGroups(candidate, m_store);
    m_scorer.Rate(candidate, n, m_store, rest.GetCountryIndex());
    if (m_fallback && m_results.GetCount() > kSideListsOffAbove) {
      m_fallback = false;
      m_listA.Clear();
      m_listB.Clear();
      m_listC.Clear();
    }
    File(candidate);
    return;
  }
  // Without a hint the index ends at 13, whose mask 0 passes Carries for any token, so an unhinted
  // group can widen over hinted tokens too.
  std::uint32_t hi = first < kEmptyHint ? first : kEmptyHint;
  while (hi < kEmptyHint && !Carries(p, kSearchOrder[hi])) ++hi;
  const ElementHintMask h = kSearchOrder[hi];
  const auto copyOf = [this](const HintCombination& c, HintCombination& out) {
    out.CopyValues(c);
    for (std::uint64_t g = 0; g < c.GetGroupCount(); ++g) out.AddGroup(c.GetGroup(g));
  };
  for (std::uint32_t other = hi + 1; other < kEmptyHint && h != 0; ++other) {
    if (!Carries(p, kSearchOrder[other])) continue;
    HintCombination branch(m_allocator, m_whole);
    copyOf(candidate, branch);
    Extend(TokenRange(rest), branch, p, other);
  }
  const auto joinedTo = [this, n, h](std::uint64_t t) {
    return (m_table.GetRow(HS_JOINED).Get(t) & X_JOINED) != 0 && t + 1 < n && Carries(t + 1, h);
  };
  for (std::uint64_t width = 2;; ++width) {
    const std::uint64_t t = p + width - 1;
    if (t >= n || !Carries(t, h)) break;
    // Token t's own flag is left out, so a group may end at a line break but not cross it.
    if ((m_table.GetRow(HS_LINEBREAK).OrRange(p, width - 1) & X_LINEBREAK) != 0) break;
    // A group may not end between joined tokens that share the hint, but a wider one may hold
    // both.
    if (joinedTo(t)) continue;
    TokenRange group = TokenRange::ConstructSub(rest, 0, width);
    group.SetHintMask(h);
    HintCombination longer(m_allocator, m_whole);
    copyOf(candidate, longer);
    longer.AddGroup(group);
    TokenRange after(rest);
    after.Assign(rest);
    after.DropFront(width);
    Extend(after, longer, t + 1, 0);
  }
  if (joinedTo(p)) return;
  TokenRange group = TokenRange::ConstructSub(rest, 0, 1);
  group.SetHintMask(h);
  // This step comes last because it changes candidate itself, which the branches above still had
  // to copy.
  candidate.AddGroup(group);
  TokenRange after(rest);
  after.Assign(rest);
  after.DropFront(1);
  Extend(after, candidate, p + 1, 0);
}

}  // namespace QV
