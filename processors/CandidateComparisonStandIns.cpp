// The comparison record's own operations (construction, duplicate test,
// detail codes, pair corrections, dominance marking) and the candidate-set
// membership the ranking asks about, in their least form until their own
// steps replace them.

#include "processors/CountryProcessor.h"

#include "processors/RankingFields.h"

namespace QV {
namespace {

using namespace ranking;

// 2 when a > b, 3 when a < b, 1 when equal.
std::int32_t Order(std::int64_t a, std::int64_t b) { return a > b ? 2 : a < b ? 3 : 1; }
std::int32_t Mirror(std::int32_t code) { return code == 2 ? 3 : code == 3 ? 2 : code; }

}  // namespace

// Stand-in: the comparison record's construction comes with the candidate
// comparison records; until then it fills the pointers, clears the codes
// and sets the two construction flags from the element qualities.
void CandidateComparison::Construct(ZBRL::Allocator* allocator, MatchState* state,
                                    CandidateReference* reference,
                                    CandidateAttributes* streetTerm, std::int32_t country,
                                    std::int32_t mode) {
  *this = CandidateComparison{};
  m_pAllocator = allocator;
  m_pState = state;
  m_pReference = reference;
  m_pStreetTerm = streetTerm;
  m_i32Country = country;
  m_i32Mode = mode;
  if (RefText(*this).IsEmpty()) {
    m_bAllWeak = 1;
    return;
  }
  bool weak = true;
  for (std::uint64_t level = 1; level <= Levels(*this); ++level) {
    for (int slot = kStreet; slot <= kOrg; ++slot) weak = weak && Q(*this, slot, level) <= 6;
  }
  for (int j = 0; j < kNumberSlots; ++j) weak = weak && RQ(*this, j) <= 6;
  m_bAllWeak = weak ? 1 : 0;
  if (Q(*this, kStreet) <= 6) {
    m_bNumberPlausible = 1;
  } else if (RK(*this, 0) != 0 && (RK(*this, 0) == 3 || RQ(*this, 0) == 7)) {
    m_bNumberPlausible = 0;
  } else if (Q(*this, kBuilding) == 7) {
    m_bNumberPlausible = S(*this, kBuilding) != 0 ? 1 : 0;
  } else {
    m_bNumberPlausible = 1;
  }
}

// Stand-in: the duplicate test comes with the candidate comparison records;
// until then two candidates are the same when they matched the same
// reference record with the same reference text.
bool CandidateComparison::IsSameCandidate(CandidateComparison& b, bool /*fullCompare*/,
                                          bool /*compareLocalityTexts*/, bool /*ignoreUnit*/) {
  return Id2(*this) > 0 && Id2(*this) == Id2(b) && Id1(*this) == Id1(b) &&
         SameUnits(RefText(*this), RefText(b));
}

// Stand-in: the detail codes come with the candidate comparison records;
// until then the preference codes follow the scores and the same-codes the
// texts of the first level.
void CandidateComparison::CompareDetails(CandidateComparison& b) {
  CandidateComparison& a = *this;
  auto both = [](std::int32_t& mine, std::int32_t& theirs, std::int32_t code) {
    mine = code;
    theirs = Mirror(code);
  };
  both(a.m_ePostal, b.m_ePostal, Order(P(a).m_i32Score, P(b).m_i32Score));
  both(a.m_eLocality1, b.m_eLocality1, Order(S(a, kLocality, 1), S(b, kLocality, 1)));
  both(a.m_eLocality2, b.m_eLocality2, Order(S(a, kLocality, 2), S(b, kLocality, 2)));
  both(a.m_eLocality3, b.m_eLocality3, Order(S(a, kLocality, 3), S(b, kLocality, 3)));
  both(a.m_eStreet, b.m_eStreet, Order(S(a, kStreet), S(b, kStreet)));
  both(a.m_eBuilding, b.m_eBuilding, Order(S(a, kBuilding), S(b, kBuilding)));
  both(a.m_eHouseNumber, b.m_eHouseNumber, Order(RS(a, 0), RS(b, 0)));
  both(a.m_eResult2, b.m_eResult2, Order(RS(a, 2), RS(b, 2)));
  std::int32_t results = 1;
  for (int j = 0; j < kNumberSlots; ++j) {
    const std::int32_t code = Order(RS(a, j), RS(b, j));
    if (code == 1) continue;
    results = results == 1 || results == code ? code : 4;
  }
  both(a.m_eResults, b.m_eResults, results);
  auto same = [](bool equal) { return equal ? 1 : 2; };
  bool localities = true;
  const std::uint64_t levels = std::max(Levels(a), Levels(b));
  for (std::uint64_t level = 1; level <= levels; ++level) {
    localities = localities && SameUnits(T(a, kLocality, level), T(b, kLocality, level));
  }
  a.m_eLocalitySame = b.m_eLocalitySame = same(localities);
  a.m_eStreetSame = b.m_eStreetSame = same(SameUnits(T(a, kStreet), T(b, kStreet)));
  a.m_eAreaSame = b.m_eAreaSame =
      same(localities && SameUnits(T(a, kProvince), T(b, kProvince)));
}

// Stand-in: the pair corrections come with the candidate comparison
// records; until then they change nothing.
void CandidateComparison::ClearConflictingOrganizations(CandidateComparison& /*b*/) {}
bool CandidateComparison::TakeOverUnmatchedElement(CandidateComparison& /*b*/,
                                                   std::uint64_t /*level*/, int /*slot*/) {
  return false;
}
// Stand-in: the outranked test comes with the comparison detail codes;
// until then no candidate is outranked.
bool CandidateComparison::IsOutrankedBy(CandidateComparison& /*x*/, CandidateComparison& /*y*/) {
  return false;
}

// Stand-in: the dominance marking comes with the candidate comparison
// records; until then the sets are cleared and no candidate dominates.
bool CountryProcessor::MarkDominatedCandidates() {
  const std::uint64_t n = std::min(m_stSavedStatesInUse, m_savedReferences.Count());
  for (std::uint64_t i = 0; i < n; ++i) {
    ZBRL::BitSet& set = m_savedReferences[i].m_bsCompared;
    for (std::uint64_t w = 0; w < set.WordCount(); ++w) set.Words()[w] = 0;
  }
  m_bDominanceValid = 1;
  return false;
}

// Stand-in: the candidate bits of the candidate sets arrive with the
// candidate-set store; until then no candidate belongs to the first set and
// no locality to a scope set.
bool CountryProcessor::IsCandidateInFirstSet(std::uint64_t /*index*/) const { return false; }
bool CountryProcessor::IsScopeSetLocality(std::int32_t /*index*/) const { return false; }

// Stand-in: the acceptance test and the element removal come with the
// element corrections; until then every candidate passes and a removal
// resets the match, marks it dropped and the reference modified.
bool CountryProcessor::IsCandidateAcceptable(const MatchState& /*state*/, bool /*flag*/) {
  return true;
}
void CountryProcessor::RemoveElementMatch(MatchState& state, int slot, std::uint64_t level,
                                          bool /*keepCredit*/) {
  ElementMatch* m = state.MatchAt(level, slot);
  if (m == nullptr) return;
  m->Reset(false);
  m->m_bUnmatched = 1;
}

}  // namespace QV
