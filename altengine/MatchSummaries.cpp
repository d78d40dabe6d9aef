// Element match summaries of a candidate (one per element and alternative,
// read from the slot-1 records), their combination and the candidate score.

#include "altengine/FreeformPreparation.h"

namespace QV {

namespace {

// An alternative beyond the count gives a default summary, which lets ScoreCandidate ask for a
// fixed number of alternatives per element.
FreeformMatch Read(const FreeformElementBlock& block, std::uint64_t a) {
  if (block.Count() < a) return FreeformMatch{};
  return FreeformMatch::Summarize(block.Match(a, 1));
}

}  // namespace

FreeformMatch FreeformPreparation::GetPostalCodeMatch(std::uint64_t i, std::uint64_t a) const {
  FreeformMatch s = Read(m_pCandidates->Candidate(i).m_Elements.m_PostalCode, a);
  // An equivalent postal code counts as a full match. The change is made in the returned copy, so
  // the stored record keeps its flag.
  if (s.m_bEquivalent != 0) {
    s.m_bEquivalent = 0;
    s.m_bExact = 1;
    s.m_i32Score = 10000;
  }
  return s;
}

FreeformMatch FreeformPreparation::GetLocalityMatch(std::uint64_t i, std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_Locality, a);
}

FreeformMatch FreeformPreparation::GetProvinceMatch(std::uint64_t i, std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_Province, a);
}

FreeformMatch FreeformPreparation::GetStreetMatch(std::uint64_t i, std::uint64_t a) {
  FreeformElementBlock& streets = m_pCandidates->Candidate(i).m_Elements.m_Street;
  FreeformMatch s = Read(streets, a);
  // Only the first two streets can be crossed, and a vetoed or not merely similar result stays as
  // it is.
  if ((a != 1 && a != 2) || s.m_bSimilar == 0 || s.m_bVetoed != 0) return s;
  const FreeformElementBlock& input = m_pCandidates->m_Input.m_Street;
  if (streets.Count() < 2 || input.Count() < 2) return s;
  // Crossed streets: the candidate's first street is the input's second,
  // or the other way round.
  if (!IsSameText(streets.Text(a, 1), input.Text(3 - a, 1))) return s;
  s.m_bExact = 1;
  s.m_bSimilar = 0;
  s.m_i32Score = 10000;
  // The raised match is written back into the candidate, which is why this getter is not const.
  if (a <= streets.Max()) streets.MutableMatch(a, 1) = s;
  return s;
}

FreeformMatch FreeformPreparation::GetHouseNumberMatch(std::uint64_t i, std::uint64_t a) const {
  const FreeformElementBlock& numbers = m_pCandidates->Candidate(i).m_Elements.m_HouseNumber;
  FreeformMatch s = Read(numbers, a);
  // A flag that reports some agreement means nothing when the candidate has no house number text,
  // so the summary is cleared. A veto or a no-match flag alone does not lead to this.
  if ((s.m_bExact != 0 || s.m_bEquivalent != 0 || s.m_bSimilar != 0 ||
       s.m_bElementEmpty != 0) &&
      numbers.Text(a, 1).IsEmpty()) {
    s.Clear();
  }
  return s;
}

FreeformMatch FreeformPreparation::GetDeliveryServiceMatch(std::uint64_t i,
                                                           std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_DeliveryService, a);
}

FreeformMatch FreeformPreparation::GetBuildingMatch(std::uint64_t i, std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_Building, a);
}

FreeformMatch FreeformPreparation::GetSubBuildingMatch(std::uint64_t i, std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_SubBuilding, a);
}

FreeformMatch FreeformPreparation::GetOrganizationMatch(std::uint64_t i,
                                                        std::uint64_t a) const {
  return Read(m_pCandidates->Candidate(i).m_Elements.m_Organization, a);
}

FreeformMatch FreeformPreparation::CombineMatches(const FreeformMatch* summaries, std::size_t n) {
  // The order runs from the worst result to the best, and the first flag set in any summary
  // decides. One similar and five exact summaries therefore combine to similar.
  std::uint8_t FreeformMatch::*const order[] = {
      &FreeformMatch::m_bVetoed,       &FreeformMatch::m_bNoMatch,
      &FreeformMatch::m_bSimilar,      &FreeformMatch::m_bElementEmpty,
      &FreeformMatch::m_bProbeEmpty,   &FreeformMatch::m_bEquivalent,
      &FreeformMatch::m_bExact};
  // Just the deciding flag is set on a fresh summary; scores are not carried over. With n = 0 no
  // flag is set here.
  FreeformMatch r;
  for (auto flag : order) {
    for (std::size_t k = 0; k < n; ++k) {
      if (summaries[k].*flag != 0) {
        r.*flag = 1;
        return r;
      }
    }
  }
  return r;
}

void FreeformPreparation::ScoreCandidate(std::uint64_t i) {
  // The loops below fill exactly 45 places (five elements with... 6 alternatives and the others
  // with 3), and the sums read the whole array. Changing a loop bound means changing this size
  // too.
  FreeformMatch s[45];
  std::size_t n = 0;
  for (std::uint64_t a = 1; a <= 3; ++a) s[n++] = GetPostalCodeMatch(i, a);
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetLocalityMatch(i, a);
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetProvinceMatch(i, a);
  // This call can change the candidate's street records when the streets are crossed, so scoring
  // is not a pure read.
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetStreetMatch(i, a);
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetHouseNumberMatch(i, a);
  for (std::uint64_t a = 1; a <= 3; ++a) s[n++] = GetDeliveryServiceMatch(i, a);
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetBuildingMatch(i, a);
  for (std::uint64_t a = 1; a <= 6; ++a) s[n++] = GetSubBuildingMatch(i, a);
  for (std::uint64_t a = 1; a <= 3; ++a) s[n++] = GetOrganizationMatch(i, a);
  std::int32_t scored = 0;
  // Counts the summaries with a positive score, including equivalent and full ones. These widen
  // the divisor below without lowering the score themselves.
  for (const FreeformMatch& m : s) scored += m.m_i32Score > 0 ? 1 : 0;
  std::int32_t score = 10000;
  if (scored != 0) {
    for (const FreeformMatch& m : s) {
      if (m.m_i32Score > 0 && m.m_bEquivalent == 0 && m.m_i32Score <= 9999) {
        // Each shortfall is shared over the scored summaries and rounded down: scores 10000, 9000
        // and 8000 take off 0, 333 and 666 and leave 9001. Since scores used here are at least 1,
        // the result stays between 1 and 10000, and a candidate without scores keeps 10000.
        score -= (10000 - m.m_i32Score) / scored;
      }
    }
  }
  m_pCandidates->Candidate(i).m_i32Score = score;
}

}  // namespace QV
