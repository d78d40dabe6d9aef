// The decision between two compared candidates: the perfect-match rule
// (when the pair's element gates allow it), then the two-way rating, then
// the preference cascade.

#include "processors/base/CountryProcessor.h"

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/matching/MatchStateReads.h"
#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

bool IsRR(const UniString& text) { return text.GetUnitLength() == 2 && text.StartsWithAscii("RR"); }

bool ExactOrNothing(std::int32_t kind, std::int32_t quality) {
  return (kind == 0 && quality == 0) || (kind == 6 && quality == 13);
}

}  // namespace

bool CandidateComparison::IsPerfect(const CandidateComparison& x) {
  if (Total(x) != 1000000 || Modified(x) != 0) return false;
  if (!ExactOrNothing(P(x).m_i32Kind, P(x).m_i32Quality)) return false;
  if (K(x, kDelivery) != 0 && RK(x, 2) == 0 && RQ(x, 2) == 0) return false;
  for (std::uint64_t level = 1; level <= Levels(x); ++level) {
    for (int slot = kStreet; slot <= kProvince; ++slot) {
      if (Dropped(x, slot, level)) return false;
      if (ExactOrNothing(K(x, slot, level), Q(x, slot, level))) continue;
      const bool koreanBuilding = x.m_eCountry == Country::kKOR && level == 1 &&
                                  slot == kBuilding && K(x, slot, level) == 0 &&
                                  Q(x, slot, level) == 8;
      if (!koreanBuilding) return false;
    }
  }
  for (int j = 0; j < kNumberSlots; ++j) {
    if (!ExactOrNothing(RK(x, j), RQ(x, j))) return false;
  }
  return true;
}

bool CountryProcessor::IsPlaceAloneState(const MatchState& s) const {
  return (m_ui32TermSummary & kStreetSideTerms) != 0 && QualityAt(s, 0, kTermStreet) == 0 &&
         (TermSummaryOfReading(s.m_stCurrentCandidate) & kStreetSideTerms) == 0;
}
bool CountryProcessor::IsPlaceAloneState(const CandidateComparison& x) const {
  return x.m_pState != nullptr && IsPlaceAloneState(*x.m_pState);
}

// Steps 1 to 4 of the decision: false sends the pair straight to the rating.
bool CountryProcessor::IsPerfectRuleApplicable(const CandidateComparison& a,
                                               const CandidateComparison& b) {
  if ((m_ui32TermSummary & kStreetSideTerms) == 0) return false;
  // Two states of readings of a complete text as a place alone are compared
  // as the place typed alone is, though the text has a street reading too:
  // the postal code the place's entry added does not rule its state out
  // against the same place without it, nor does the exact place rule out
  // the places named like it. A place state completed into a street of its
  // postal code ("BOSTON MA" into BOYLSTON ST) still meets the rule.
  if (IsPlaceAloneState(a) && IsPlaceAloneState(b)) return false;
  if (!SameCandidate(a, b) && m_rankingSwitches.m_bDirectRating != 0) return false;
  const std::int32_t c = m_eCountry;
  if ((c == Country::kSGP || c == Country::kCZE || c == Country::kGBR || c == Country::kHKG) &&
      (Q(a, kBuilding) == 8 || Q(b, kBuilding) == 8)) {
    return false;
  }
  if (m_eProcessMode == kProcessFastCompletion &&
      (Q(a, kUnit) == 8 || Q(b, kUnit) == 8 || (Levels(a) > 1 && Q(a, kUnit, 2) == 8) ||
       (Levels(b) > 1 && Q(b, kUnit, 2) == 8))) {
    return false;
  }
  if (c == Country::kCAN &&
      (Q(a, kUnit) == 8 || Q(b, kUnit) == 8 || K(a, kUnit) == 3 || K(b, kUnit) == 3 ||
       RK(a, 5) == 3 || RK(b, 5) == 3 || IsRR(T(a, kDelivery)) || IsRR(T(b, kDelivery)))) {
    return false;
  }
  if (Q(a, kLocality) == 11 || Q(b, kLocality) == 11) return false;
  if (a.m_eStreetSame == 2 && Q(a, kStreet) > 11 && Q(b, kStreet) > 11) {
    // A candidate the rules inserted into the result list whose token is
    // matched by either street takes the pair to the rating.
    const std::uint64_t first = m_candidates.Count();
    const ElementMatch* sa = M(a, kStreet, 1);
    const ElementMatch* sb = M(b, kStreet, 1);
    for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
      if (!IsInsertedCandidate(m_addedCandidates[i])) continue;
      if ((sa != nullptr && TestBit(sa->m_bsCandidates, i + first)) ||
          (sb != nullptr && TestBit(sb->m_bsCandidates, i + first))) {
        return false;
      }
    }
  }
  return true;
}

std::int32_t CountryProcessor::DecideCandidatePair(CandidateComparison& a,
                                                   CandidateComparison& b) {
  if (IsPerfectRuleApplicable(a, b)) {
    const bool pa = CandidateComparison::IsPerfect(a);
    const bool pb = CandidateComparison::IsPerfect(b);
    if (pa && !pb) return 1;
    if (pb && !pa) return 2;
  }
  const std::uint32_t ra = RateCandidateAgainst(a, b);
  const std::uint32_t rb = RateCandidateAgainst(b, a);
  if (ra < rb) return 2;
  if (rb < ra) return 1;
  return RankCandidatePair(a, b, false);
}

}  // namespace QV
