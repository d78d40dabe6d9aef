// Canadian rules of the result keeping: when a candidate duplicates a kept
// result, the score window around the best result, the sharing of building
// classes between results of one street, the ordering of two same outcomes
// by their directional grade, and the points and the end of a preference
// comparison.
//
// A result is its match state, its reference (whose postal-code text is the
// result's postal code) and its summary (CandidateAttributes: values 0 to 3
// the street term's agreeing parts and its name, type and directional
// grades; the unit text and the building classes). A match the ranking
// dropped (m_bUnmatched) counts as cleared.

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"

namespace QV {
namespace {

constexpr int kQualifierGrade = 3;
constexpr int kSubBuildingResult = 5;
constexpr int kHouseNumberResult = 0;
constexpr int kDeliveryServiceResult = 2;

using comparison::Dropped;
using comparison::Index;
using comparison::Quality;
using comparison::Score;
using comparison::Text;

const ElementMatch* Match(const MatchState& s, std::uint64_t row, std::int64_t group) {
  return s.MatchAt(row, group);
}

const UniString& PostalText(const CandidateReference& r) {
  return r.m_ausTexts[kReferencePostalCode];
}

}  // namespace

bool CountryProcessorCAN::IsSameKeptResult(const CandidateComparison& current,
                                           const CandidateComparison& kept, bool sameBuilding) {
  if (current.m_pState == nullptr || kept.m_pState == nullptr || current.m_pReference == nullptr ||
      kept.m_pReference == nullptr || current.m_pStreetTerm == nullptr ||
      kept.m_pStreetTerm == nullptr) {
    return false;
  }
  const MatchState& a = *current.m_pState;
  const MatchState& b = *kept.m_pState;
  const CandidateAttributes& ta = *current.m_pStreetTerm;
  const CandidateAttributes& tb = *kept.m_pStreetTerm;
  if (!sameBuilding && (ta.m_bBuildingTypeA != tb.m_bBuildingTypeA ||
                        ta.m_bBuildingTypeB != tb.m_bBuildingTypeB ||
                        !SameUnits(ta.m_usUnitText, tb.m_usUnitText))) {
    return false;
  }
  if (Index(Match(a, 0, kTermLocality)) != Index(Match(b, 0, kTermLocality))) return false;
  if (!SameUnits(PostalText(*current.m_pReference), PostalText(*kept.m_pReference))) return false;
  if (!SameUnits(Text(Match(a, 0, kTermStreet)), Text(Match(b, 0, kTermStreet)))) return false;
  if (a.m_aResults[kHouseNumberResult].m_i32Quality !=
          b.m_aResults[kHouseNumberResult].m_i32Quality ||
      a.m_aResults[kDeliveryServiceResult].m_i32Quality !=
          b.m_aResults[kDeliveryServiceResult].m_i32Quality) {
    return false;
  }
  const ElementMatch* oa = Match(a, 0, kTermOrganization);
  const ElementMatch* ob = Match(b, 0, kTermOrganization);
  if (!Dropped(oa) && !Dropped(ob) && (Quality(oa) != 8 || Quality(ob) != 8)) {
    return false;
  }
  // A state of one row stands in with an empty second-row text and score 0
  // (MatchAt answers null for a row not in use).
  const ElementMatch* da2 = Match(a, 1, kTermDeliveryService);
  const ElementMatch* db2 = Match(b, 1, kTermDeliveryService);
  if (Score(da2) != Score(db2) ||
      Score(Match(a, 0, kTermBuilding)) != Score(Match(b, 0, kTermBuilding)) ||
      !SameUnits(Text(da2), Text(db2))) {
    return false;
  }
  return SameUnits(Text(Match(a, 0, kTermDeliveryService)),
                   Text(Match(b, 0, kTermDeliveryService))) &&
         SameUnits(Text(Match(a, 0, kTermBuilding)), Text(Match(b, 0, kTermBuilding)));
}

bool CountryProcessorCAN::GetResultScoreWindow(std::int32_t& window, bool flag) {
  if (flag) return false;
  if (Quality(Match(m_matchState, 0, kTermStreet)) == 0 &&
      m_eProcessMode != kProcessFastCompletion) {
    return true;
  }
  window = 200000;
  return false;
}

bool CountryProcessorCAN::RejectAgainstKeptResult(std::uint64_t kept) {
  if (kept >= m_matchStates.Count() || kept >= m_savedAttributes.Count()) return false;
  if (!SameUnits(Text(Match(m_matchState, 0, kTermStreet)),
                 Text(Match(m_matchStates[kept], 0, kTermStreet)))) {
    return false;
  }
  CandidateAttributes& current = m_currentAttributes;
  CandidateAttributes& other = m_savedAttributes[kept];
  if (current.m_bBuildingTypeA != 0 || other.m_bBuildingTypeA != 0) {
    current.m_bBuildingTypeA = other.m_bBuildingTypeA = 1;
  }
  if (current.m_bBuildingTypeB != 0 || other.m_bBuildingTypeB != 0) {
    current.m_bBuildingTypeB = other.m_bBuildingTypeB = 1;
  }
  return false;
}

bool CountryProcessorCAN::OrderAgainstKeptResult(std::uint64_t kept) {
  if (kept >= m_matchStates.Count() || kept >= m_savedAttributes.Count() ||
      kept >= m_savedReferences.Count()) {
    return false;
  }
  const CandidateAttributes& other = m_savedAttributes[kept];
  if (!IsSameMatchOutcome(m_currentReference, m_matchState, m_currentAttributes,
                          m_savedReferences[kept], m_matchStates[kept], other)) {
    return false;
  }
  return (m_currentAttributes.m_ai32Values[kQualifierGrade] == 13) ==
         (other.m_ai32Values[kQualifierGrade] == 13);
}

void CountryProcessorCAN::AddPreferencePoints(const CandidateComparison& a,
                                              const CandidateComparison& b,
                                              std::uint32_t& points) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return;
  const ElementResult& ua = a.m_pState->m_aResults[kSubBuildingResult];
  const ElementResult& ub = b.m_pState->m_aResults[kSubBuildingResult];
  if (a.m_ePostal != 3 && ua.m_i32Kind == 0 && ub.m_i32Kind == 0 && ua.m_i32Quality == 0 &&
      ub.m_i32Quality != 0) {
    points += 2;
  }
}

bool CountryProcessorCAN::ContinuePreference(const CandidateComparison& a,
                                             const CandidateComparison& b) {
  if (a.m_pState == nullptr || b.m_pState == nullptr || a.m_pReference == nullptr ||
      b.m_pReference == nullptr || a.m_pStreetTerm == nullptr || b.m_pStreetTerm == nullptr) {
    return true;
  }
  return !IsSameMatchOutcome(*a.m_pReference, *a.m_pState, *a.m_pStreetTerm, *b.m_pReference,
                             *b.m_pState, *b.m_pStreetTerm);
}

}  // namespace QV
