// The element correction pass of a built result record: a fixed order of
// correction steps and country hooks over the result, its source candidate
// and its match state. Later steps see what earlier ones changed.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

// A null match is ignored. The match is updated before the score is computed so that the total
// takes it in, and a level-1 result moves to level 0 only when that total is exact. At other
// levels only the match changes.
void CountryProcessor::MakeMatchPerfect(ElementMatch* match, MatchState& state) {
  if (match == nullptr) return;
  match->m_i32Kind = 6;
  match->m_i32Quality = 13;
  match->m_i32Score = kExactScore;
  if (ResultLevel() != 1) return;
  state.m_i32Score = ComputeCandidateScore(state, false, m_ui32ScoreOptions);
  if (state.m_i32Score == kExactScore) SetResultLevel(0);
}

// The order matters: the sub-building steps may clear the number part that
// DropSubBuildingNumberInStreet looks for, and CorrectHouseNumber may clear the street parts
// without which DropHouseNumberInBuilding and DropHouseNumberFromLocality do nothing.
void CountryProcessor::CorrectResultElements(CandidateRecord& result, std::uint64_t candidate,
                                             MatchState& state) {
  const CandidateRecord* source = GetCandidate(candidate);
  CorrectDeliveryServiceLevel1(result, state);
  CorrectDeliveryServiceLevel2(result, state);
  CorrectSubBuildingLevel1(result, state);
  CorrectSubBuildingLevel2(result, state);
  MergeStreetLevels(result, state);
  MergeBuildingIntoStreet(result, state);
  OnResultLine(result, state);
  DropSubBuildingNumberInStreet(result, state);
  if (m_eCountry == Country::kGBR) SplitSubBuildingFromBuildingGBR(result, state);
  DropSubBuildingInStreet(result, state);
  DropSubBuildingBeforeStreet(result, state);
  TrimBuildingDescriptor(result, 1);
  TrimBuildingDescriptor(result, 2);
  MatchBuildingByOrganization(result, state);
  StripOrganizationFromContact(result, state);
  StripBuildingFromContact(result, state);
  StripStreetFromContact(result, state);
  CorrectHouseNumber(result, source, state);
  DropHouseNumberInBuilding(result, state);
  DropOrganizationInBuilding(result, state);
  ConfirmLocalityPairInLines(result, state);
  DropFirstBuildingPart(result, state);
  OnResultBuilding(result, state);
  if (m_eCountry == Country::kJPN) SplitLocalityFromBuildingJPN(result, state);
  if (m_eCountry == Country::kCZE || m_eCountry == Country::kSVK) {
    DropHouseNumberFromLocality(result, state);
  }
  if (m_bSubBuildingTriples != 0) CorrectSubBuildingTriple(result, state);

  const std::int32_t level = ResultLevel();
  // A result at level 4 goes on to the writing steps only in fast completion, while one at level 1
  // does so in every mode.
  const bool trims = m_eProcessMode == kProcessFastCompletion ? level <= 6 : level < 2;
  if (!trims) return;
  WriteResultStreetLine(result, state);
  WriteResultOrganization(result, state);
  WriteResultLocalities(result, state);
  // The source may be null here; SplitLocalityResidue then goes on only if the locality match has
  // an input term.
  if (SingleLineInput()) SplitLocalityResidue(result, source, state);
}

}  // namespace QV
