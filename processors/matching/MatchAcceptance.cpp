// The acceptance test of a matched reference record: the record must be
// acceptable, then a weakly matched street beside a weak building, an
// unmatched street, building and sub-building, and linked building numbers
// decide; the country and the level-2 street options settle the rest.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/results/StringProbes.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
bool CountryProcessor::IsMatchAcceptable() {
  // 1. The record itself.
  if (!IsReferenceRecordAcceptable()) {
    EmptyText(m_usReferenceText);
    ResetCandidateMatches(true);
    return false;
  }
  MatchState& state = m_matchState;
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  CandidateMatch& row0 = state.m_rows[0];
  ElementMatch& street = row0.m_aMatches[kTermStreet];
  // 2. A delivery-service record.
  if (m_bPassByte != 0 && ((m_ui32TermSummary & 0x10) != 0 || street.m_i32Kind == 0)) return true;
  // 3. Added candidates: the input terms the first strong match covers.
  if (m_addedCandidates.Count() != 0) {
    for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
      const ElementMatch& match = row0.m_aMatches[kind];
      if (match.m_i32Quality == 13 ||
          (match.m_i32Quality == 7 && match.m_i64InputTermRow != -1 && match.m_i32Score > 800000)) {
        MergeEquivalentInputTermSets();
        DemoteUncoveredElementMatches(match.m_bsCandidates);
        break;
      }
    }
  }
  // 4. The country's verdict.
  const std::int32_t verdict = AcceptsMatch(state);
  if (verdict == 1) return true;
  if (verdict == 2) return false;
  const std::uint64_t rows = state.m_rows.Count();
  const ElementMatch& building = row0.m_aMatches[kTermBuilding];
  // 5. A weak street beside a building.
  if ((state.m_i32OutcomeFlags & 0x2) != 0 && street.m_i32Quality == 7 &&
      street.m_i32Score <= 879999 && building.m_i32Kind != 0) {
    const std::int32_t t = m_i32ScoreTableRow == 1 ? 350000 : 700000;
    if (building.m_i32Score < t) {
      if (rows <= 1) return false;
      const CandidateMatch& row1 = state.m_rows[1];
      if (row1.m_aMatches[kTermBuilding].m_i32Score < t &&
          row1.m_aMatches[kTermStreet].m_i32Score <= 899999) {
        return false;
      }
    }
  } else if (street.m_i32Kind == 0 && building.m_i32Kind == 0 &&
             row0.m_aMatches[kTermSubBuilding].m_i32Kind == 0) {
    // 6. Nothing of the delivery line matched.
    if (row0.m_aMatches[kTermOrganization].m_i32Kind == 0 || street.m_i32Quality == 8) return true;
  }
  // 7. Linked building and sub-building numbers: only a street matched
  // with code 7 beside numbers of digits alone (full-width and Thai digits
  // count) goes on to the final decision.
  const std::uint64_t n = rows < 3 ? rows : 3;
  for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
    for (std::uint64_t row = 0; row < n; ++row) {
      const ElementMatch& match = state.m_rows[row].m_aMatches[kind];
      if (match.m_pInputTerm == nullptr) continue;
      if ((kind != kTermBuilding && kind != kTermSubBuilding) || street.m_i32Quality != 7 ||
          !country_rules::IsAllDigitClass(match.m_usText)) {
        return true;
      }
    }
  }
  // 8. The final decision.
  const bool special =
      state.m_bTail2 != 0 || m_eCountry == Country::kGBR || m_eProcessMode == kProcessFastCompletion;
  const bool level2Accepted = (m_bLevelAcceptance & 0x2) != 0;
  bool level2Step = false;
  if (special) {
    if ((state.m_i32OutcomeFlags & 0x5) != 0 && state.m_emPostalCode.m_i32Quality == 13) return true;
    level2Step = level2Accepted && rows > 1;
  } else {
    if (!level2Accepted) {
      EmptyText(m_usReferenceText);
      EmptyText(m_usSecondReferenceText);
      return false;
    }
    level2Step = rows > 1;
    if (!level2Step) {
      if (m_eProcessMode == kProcessFastCompletion) return false;
      EmptyText(m_usReferenceText);
      EmptyText(m_usSecondReferenceText);
      return false;
    }
  }
  if (level2Step) {
    const ElementMatch& second = state.m_rows[1].m_aMatches[kTermStreet];
    if (second.m_i32Kind == 3 && second.m_i32Quality != 6) {
      DemoteElementMatch(state, kTermStreet, 1, true);
      return true;
    }
  }
  if (m_eCountry == Country::kGBR && m_currentElementMatch.m_i32Index != -1 &&
      m_candidates.Count() != 0 && m_candidates[0].GetBuildingCount() == 0 &&
      m_candidates[0].GetStreetCount() == 0 && m_candidates[0].GetDeliveryServiceCount() == 0 &&
      (street.m_i32Quality == 8 || building.m_i32Quality == 8 ||
       row0.m_aMatches[kTermOrganization].m_i32Quality == 8)) {
    return true;
  }
  if (m_eProcessMode == kProcessFastCompletion) return false;
  EmptyText(m_usReferenceText);
  EmptyText(m_usSecondReferenceText);
  return false;
}

// Input terms of one row with the same level, the same texts and the same
// number stand for the same input words in different candidates: each
// takes the others' candidates, and every element match linked to one of
// them takes its term's set again. A street read with its house number and
// the same street read without it ("100 BRIGGATE" as street and number, or
// 100 as a building) are different readings.
void CountryProcessor::MergeEquivalentInputTermSets() {
  for (InputTermRow& terms : m_inputTermRows) {
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      for (std::uint64_t j = i + 1; j < terms.Count(); ++j) {
        InputTerm& a = terms[i];
        InputTerm& b = terms[j];
        if (a.m_i64Level != b.m_i64Level || !SameUnits(TermText(a), TermText(b)) ||
            !SameUnits(FullText(a), FullText(b)) || !SameUnits(a.m_usNumberText, b.m_usNumberText) ||
            a.m_bsCandidates.Equals(b.m_bsCandidates)) {
          continue;
        }
        a.m_bsCandidates.Unite(b.m_bsCandidates);
        b.m_bsCandidates.Assign(a.m_bsCandidates);
      }
    }
  }
  auto refresh = [](ElementMatch& match) {
    if (match.m_pInputTerm != nullptr) match.m_bsCandidates.Unite(match.m_pInputTerm->m_bsCandidates);
  };
  for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
    for (ElementMatch& match : m_matchState.m_rows[r].m_aMatches) refresh(match);
  }
  refresh(m_matchState.m_emPostalCode);
}

}  // namespace QV
