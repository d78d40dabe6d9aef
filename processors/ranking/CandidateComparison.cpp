// The comparison record of a candidate: construction, result texts and
// their merge, the shared text helpers.

#include "processors/ranking/CandidateComparison.h"

#include "processors/ranking/CandidateComparisonReads.h"
#include "text/CharClass.h"
#include "words/HouseNumberRanges.h"

namespace QV {

// Prepares the comparison record of a candidate and supplies the texts of its numbered results.
// Construct ties the record to the candidate's rows and derives its two summary bytes from the
// match qualities. GetResultText prefers a result's own text and otherwise cuts a span out of the
// reference text. MergeResultTexts reads both candidates this way and stores the merged list as
// b's own text, so later reads of b return the merged text instead of the span.
CandidateComparison::CandidateComparison(Allocator* allocator, MatchState* state,
                                         CandidateReference* reference,
                                         CandidateAttributes* streetTerm, std::int32_t country,
                                         std::int32_t mode) {
  Construct(allocator, state, reference, streetTerm, country, mode);
}

void CandidateComparison::Construct(Allocator* allocator, MatchState* state,
                                    CandidateReference* reference,
                                    CandidateAttributes* streetTerm, std::int32_t country,
                                    std::int32_t mode) {
  using namespace comparison;
  m_pAllocator = allocator;
  m_pState = state;
  m_pReference = reference;
  m_pStreetTerm = streetTerm;
  m_eCountry = country;
  m_i32Mode = mode;
  ClearCodes();
  m_bAllWeak = 0;
  m_bCandidateSetMember = 0;
  m_bNumberPlausible = 0;
  m_i32Status = 0;
  // Without value codes the matches are not looked at: the record counts as weak throughout and
  // its number as not plausible.
  if (reference->m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
    m_bAllWeak = 1;
    m_bNumberPlausible = 0;
    return;
  }
  // One quality above 6 is enough, in any element from street to organisation on any level or in
  // any number result.
  bool strong = false;
  for (std::uint64_t level = 0; level < Levels(*this) && !strong; ++level) {
    for (int slot = kTermStreet; slot <= kTermOrganization; ++slot) {
      if (Quality(Match(*this, level, slot)) > 6) strong = true;
    }
  }
  for (int k = 0; k < kNumberSlots && !strong; ++k) {
    if (Result(*this, k).m_i32Quality > 6) strong = true;
  }
  m_bAllWeak = strong ? 0 : 1;
  const ElementResult& house = Result(*this, 0);
  const ElementMatch* building = Match(*this, 0, kTermBuilding);
  // The order of the tests decides. A weak street makes the number plausible whatever follows.
  // With a strong street, a house result of kind 1 and quality 7 gives 0; with quality 8 instead,
  // a building of quality 7 and score 0 gives 0 too, and one with another score gives 1.
  if (Quality(Match(*this, 0, kTermStreet)) <= 6) {
    m_bNumberPlausible = 1;
  } else if (house.m_i32Kind != 0 && (house.m_i32Kind == 3 || house.m_i32Quality == 7)) {
    m_bNumberPlausible = 0;
  } else if (Quality(building) == 7) {
    m_bNumberPlausible = Score(building) != 0 ? 1 : 0;
  } else {
    m_bNumberPlausible = 1;
  }
}

// Leaves the summary bytes, m_bCandidateSetMember and m_i32Status as they are; Construct sets
// those itself.
void CandidateComparison::ClearCodes() {
  m_ePostal = m_eLocality1 = m_eLocality2 = m_eLocality3 = 0;
  m_eStreet = m_eBuilding = m_eHouseNumber = m_eResult2 = m_eResults = 0;
  m_eLocalitySame = m_eStreetSame = m_eAreaSame = m_eHouseRangeSame = m_eResult1Same = 0;
  m_bTie = 0;
  m_bOutranked = 0;
}

void CandidateComparison::GetResultText(CandidateComparison& x, int k, UniString& out) {
  out.AssignUnits(nullptr, 0);
  if (k < 0 || k >= kNumberSlots) return;
  const ElementResult& result = x.m_pState->m_aResults[k];
  if (!result.m_usText2.IsEmpty()) {
    out.Assign(result.m_usText2);
    return;
  }
  comparison::SpanText(x, k, out);
}

bool CandidateComparison::MergeResultTexts(CandidateComparison& b, int k) {
  using namespace comparison;
  if (k < 0 || k >= kNumberSlots) return false;
  UniString ta(m_pAllocator), tb(m_pAllocator);
  GetResultText(*this, k, ta);
  GetResultText(b, k, tb);
  if (SameUnits(ta, tb)) return true;
  // The merge is refused only if all three conditions hold: different second ids, a dropped
  // level-1 organisation on either side, and neither candidate a set member.
  if (Id2(*this) != Id2(b) &&
      (Dropped(Match(*this, 0, kTermOrganization)) || Dropped(Match(b, 0, kTermOrganization))) &&
      m_bCandidateSetMember == 0 && b.m_bCandidateSetMember == 0) {
    return false;
  }
  // The text of b goes first, and results 0 and 1 use the merge that works by parity.
  MergeInto(b, k, tb, ta, k <= 1);
  return true;
}

bool IsSameElementText(const MatchState& a, const MatchState& b, std::uint64_t level, int slot) {
  const ElementMatch* ma = a.MatchAt(level, slot);
  const ElementMatch* mb = b.MatchAt(level, slot);
  // A level missing in both states compares as equal, since both sides read as empty.
  return SameUnits(ma != nullptr ? ma->m_usText : UniString(),
                   mb != nullptr ? mb->m_usText : UniString());
}

void ReplaceCodePointIfPresent(UniString& text, std::uint32_t from, std::uint32_t to) {
  if (text.IsEmpty()) return;
  const std::uint32_t needed = CharClassOf(from);
  if ((text.GetClassFlags() & needed) != needed) return;
  text.ReplaceCodePoint(from, to);
}

namespace comparison {

void SpanText(CandidateComparison& x, int k, UniString& out) {
  out.AssignUnits(nullptr, 0);
  if (k < 0 || k >= kNumberSlots) return;
  const ElementResult& result = x.m_pState->m_aResults[k];
  const UniString& block = ResultBlock(x);
  const std::int64_t at = result.m_i64Value;
  const std::int64_t length = result.m_i64Count;
  // An empty span is no error: it returns before the range check, whatever its offset, and leaves
  // the status alone.
  if (length == 0) return;
  // A span from outside: never read past the reference's text.
  if (at < 0 || length < 0 || at > static_cast<std::int64_t>(block.GetUnitLength()) ||
      length > static_cast<std::int64_t>(block.GetUnitLength()) - at) {
    x.m_i32Status = CandidateComparison::kInvalidSpan;
    return;
  }
  out.AssignUnits(block.GetUnits() + at, static_cast<std::uint32_t>(length));
}

void MergeInto(CandidateComparison& b, int k, const UniString& first, const UniString& second,
               bool houseNumbers) {
  UniString a(b.m_pAllocator, first);
  UniString merged(b.m_pAllocator);
  if (houseNumbers) {
    MergeParityRangeLists(merged, a, second);
  } else {
    MergePlainRangeLists(merged, a, second);
  }
  b.m_pState->m_aResults[k].m_usText2.AssignOrClear(merged);
}

}  // namespace comparison
}  // namespace QV
