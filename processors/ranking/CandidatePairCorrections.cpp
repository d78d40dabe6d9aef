// Corrections of two compared candidates so that the ranking judges them
// fairly: partly matched organisations of different reference entries are
// cleared on both sides, and an input element that one candidate failed to
// match is charged to the other candidate when it has nothing in its place.

#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"

namespace QV {
namespace {

using namespace comparison;

void ClearOrganization(CandidateComparison& x) {
  for (std::uint64_t level = 0; level < 2 && level < Levels(x); ++level) {
    ElementMatch* m = Match(x, level, kTermOrganization);
    m->Reset(false);
    m->m_i32ExtendedCode = 0;
    m->m_bUnmatched = 1;
  }
  x.m_pReference->m_abFlags[0] = 1;
}

// Charges the mark when `source` holds an unmatched input text (or was
// dropped) and `target` is empty and not yet marked.
void ChargeWhenUnmatched(const ElementMatch* source, ElementMatch* target) {
  if (source == nullptr || target == nullptr) return;
  if ((source->m_i32Quality == 8 || source->m_bUnmatched != 0) && target->m_i32Quality == 0 &&
      target->m_i32ExtendedCode == 0) {
    target->m_i32ExtendedCode = 1;
  }
}

}  // namespace

void CandidateComparison::ClearConflictingOrganizations(CandidateComparison& b) {
  CandidateComparison& a = *this;
  const ElementMatch* oa = Match(a, 0, kTermOrganization);
  const ElementMatch* ob = Match(b, 0, kTermOrganization);
  if (a.m_i32Mode == 2 || Id2(a) == Id2(b) || Postal(a).m_i32Score != Postal(b).m_i32Score ||
      a.m_eStreetSame != 1 || a.m_eLocalitySame != 1 || Quality(oa) != 7 || Quality(ob) != 7 ||
      (Dropped(oa) && Dropped(ob))) {
    return;
  }
  const std::int64_t gap = static_cast<std::int64_t>(Score(oa)) - Score(ob);
  if (gap > 99999 || gap < -99999 || SameText(oa, ob)) return;
  ClearOrganization(a);
  ClearOrganization(b);
}

bool CandidateComparison::TakeOverUnmatchedElement(CandidateComparison& b, std::uint64_t level,
                                                   int slot) {
  CandidateComparison& a = *this;
  if (slot < 0 || slot >= CandidateMatch::kGroups) return false;
  if (Quality(Match(b, 0, kTermOrganization)) == 13 &&
      Quality(Match(a, 0, kTermOrganization)) != 13) {
    return false;
  }
  if (ResultQuality(b, 2) == 13 && ResultQuality(a, 2) != 13) return false;
  if (ResultQuality(b, 0) == 13 && ResultQuality(a, 0) <= 8 && ResultQuality(a, 1) <= 8) {
    return false;
  }
  if (level >= Levels(a) || level >= Levels(b)) return false;
  const ElementMatch* source = Match(a, level, slot);
  ElementMatch* target = Match(b, level, slot);
  if (source->m_i32Quality != 8 && source->m_bUnmatched == 0) return false;
  if (target->m_i32Quality != 0 || target->m_i32ExtendedCode != 0) return false;
  if (Result(a, 0).m_i32Kind == 3 || a.m_eBuilding == 3 || a.m_eResults == 3) return true;
  target->m_i32ExtendedCode = 1;
  if (slot != kTermBuilding || level != 0) return true;
  ChargeWhenUnmatched(Match(a, 0, kTermSubBuilding), Match(b, 0, kTermSubBuilding));
  for (std::uint64_t i = 1; i < Levels(a) && i < MatchState::kMaxRows; ++i) {
    if (Levels(b) <= i) b.m_pState->m_rows.AppendNew();
    for (int s : {kTermBuilding, kTermSubBuilding}) {
      ChargeWhenUnmatched(Match(a, i, s), Match(b, i, s));
    }
  }
  return true;
}

}  // namespace QV
