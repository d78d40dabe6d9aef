// The confirmation of a single best candidate: the guard that skips it,
// the organisation rule that is also the last step of a run, and the
// sub-building text check.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

// Skips the rules and answers true when the level is above 1, when m_bWork is set, or when a
// single result is asked for and the yes/no result is already true. Without result parameters the
// maximum reads as 0, so that last reason cannot apply.
bool CountryProcessor::ConfirmQualityCodesGuarded(MatchState& state, CandidateReference& context,
                                                  CandidateAttributes& extra, std::int32_t pass) {
  const std::int32_t maximum = m_pResultParameters != nullptr ? m_pResultParameters->MaxResultCount : 0;
  if (GetLevelValue() > 1 || state.m_bWork != 0 ||
      (maximum == 1 && m_pYesNoResult != nullptr && *m_pYesNoResult)) {
    return true;
  }
  return ConfirmQualityCodes(state, context, extra, pass);
}

bool CountryProcessor::ConfirmOrganizationMatch(MatchState& state) {
  if (state.m_i32RuleState != 16 || state.m_rows.Count() == 0) return false;
  CandidateMatch& row0 = state.m_rows[0];
  if (row0.m_aMatches[kTermStreet].m_i32Quality == 13) return false;
  ElementMatch& organisation = row0.m_aMatches[kTermOrganization];
  ElementMatch& postal = state.m_emPostalCode;
  if (state.m_bTail2 != 0 && organisation.m_i32Quality == 7 && organisation.m_i32Kind == 3) {
    // These digits stay even when the Japanese test below answers false: with postal kind 5,
    // postal quality 13 and a count of 0, both matches keep 6 although the organization rule has
    // not confirmed the state.
    if (postal.m_i32Kind > 4) {
      organisation.m_i32ResolutionCode = 6;
      postal.m_i32ResolutionCode = 6;
    }
    if (m_eCountry == Country::kJPN && postal.m_i32Quality == 13) {
      return organisation.m_i32CountValue != 0;
    }
    return true;
  }
  if (row0.m_aMatches[kTermDeliveryService].m_i32Quality != 13 && organisation.m_i32Quality == 7 &&
      postal.m_i32Kind == 3 && postal.m_i32Quality == 7) {
    organisation.m_i32ResolutionCode = 6;
    postal.m_i32ResolutionCode = 6;
    return true;
  }
  return false;
}

bool CountryProcessor::CheckSubBuildingText(MatchState& state, ElementMatch& subBuilding) {
  if ((m_bSubBuildingCheckOption & 0x40) != 0 || m_eCountry == Country::kFRA ||
      state.m_aResults[5].m_i32Quality != 0 || state.m_aResults[6].m_i32Quality != 0 ||
      subBuilding.m_i32Quality != 7 || subBuilding.m_pInputTerm == nullptr) {
    return false;
  }
  const UniString& text = subBuilding.m_usText;
  for (char16_t sign : {u'.', u',', u'-', u'/'}) {
    if (text.FindChar(sign, 0) >= 0) return false;
  }
  // Copies are normalised, so the match and its input term keep their own spelling. Texts that
  // become equal, or one that becomes empty, give no digit; only a difference that survives
  // normalisation writes 3.
  UniString reference(text);
  UniString input(subBuilding.m_pInputTerm->m_usEntryText);
  reference.NormalizeForCompare(false);
  input.NormalizeForCompare(false);
  if (reference.IsEmpty() || input.IsEmpty() || SameUnits(reference, input)) return false;
  subBuilding.m_i32ResolutionCode = 3;
  return true;
}

}  // namespace QV
