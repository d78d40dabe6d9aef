// Result record assembly: one result record for the current combination of
// a match state's element results. The record is made from the state's
// candidate, then the country hooks, the postal code, the language, the
// reference words, the corrections and the status steps run in a fixed
// order, and the match kind and quality code of every element are settled.

#include "processors/base/CountryProcessor.h"

#include "processors/results/TextPieces.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kScopeAll = ValueCode(NameValue(kMatchingScopeNamesList, "ALL"));
constexpr std::int32_t kScopeDeliveryPoint =
    ValueCode(NameValue(kMatchingScopeNamesList, "DELIVERYPOINT_LEVEL"));
constexpr std::int32_t kScopeLocality = ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL"));
constexpr std::int32_t kScopeStreet = ValueCode(NameValue(kMatchingScopeNamesList, "STREET_LEVEL"));
constexpr std::int32_t kLanguagePreserveInput =
    ValueCode(NameValue(kPreferredLanguageNamesList, "PRESERVE_INPUT"));
constexpr std::uint32_t kPostalOriginSwitch = 0x40000;
constexpr std::int32_t kMarkedOrigin = 15;

void MarkUnconfirmed(std::int32_t& kind, std::int32_t& quality) {
  kind = 2;
  quality = 4;
}

}  // namespace

void CountryProcessor::FinaliseElementStatus(std::int32_t& kind, std::int32_t& quality,
                                             bool carried) {
  if (carried || kind == 0) return;
  // Without reference data of its kind nothing can confirm the element.
  if (quality != 8 && quality < 9) MarkUnconfirmed(kind, quality);
}

bool CountryProcessor::ReadAreaEntryValues(const MatchState& state,
                                           const CandidateReference& reference,
                                           CandidateReference& area) {
  if (!reference.m_ausTexts[kReferenceValuesCodes].IsEmpty()) return false;
  // The area matches of a state all come from the one entry read for it;
  // the first level whose input it matched (good, or a final class) names it.
  std::int32_t entry = 0;
  for (std::uint64_t row = 0; row < state.m_rows.Count() && entry == 0; ++row) {
    const ElementMatch& m = state.m_rows[row].m_aMatches[kTermLocality];
    if (m.m_i32Index > 0 && (m.m_i32Quality == 7 || m.m_i32Quality > 9)) entry = m.m_i32Index;
  }
  if (entry == 0) return false;
  UniString text(m_pAllocator);
  if (!ReadLocalityText(static_cast<std::uint32_t>(entry), text) || text.IsEmpty()) return false;
  area.Assign(reference);
  area.m_ausTexts[kReferenceValuesCodes].Assign(text);
  return true;
}

void CountryProcessor::BuildResultRecord(MatchState& state, CandidateReference& reference,
                                         CandidateAttributes& snapshot) {
  const std::uint64_t n = m_results.Count();
  const std::int32_t maxResults = MaxResultCount();
  if (n >= static_cast<std::uint64_t>(maxResults < 0 ? 0 : maxResults)) {
    SetCountOverflow();
    return;
  }
  const std::uint64_t c = state.m_stCurrentCandidate;
  const ProcessSettings* process = m_pProcessParameters;
  const std::int32_t scope = process != nullptr ? process->MatchingScope : kScopeAll;
  PrepareResultSlot(n, c, state, true);
  if (m_results.Count() <= n) return;
  CandidateRecord& result = m_results[n];
  if (m_pResultParameters != nullptr && m_pResultParameters->PreferredLanguage == kLanguagePreserveInput) {
    OnResultStreet(result, state);
  }
  if (m_bIgnoreCandidateIndex == 0) ReviewMatchCoverage(state, c);
  ArrangeResultLevels(state, n);
  AdjustResultUnit(result, state);

  ElementMatch& postal = state.m_emPostalCode;
  if ((m_ui32CountrySwitches & kPostalOriginSwitch) != 0 && postal.m_i32Score == 0 &&
      postal.m_i32Kind != 0) {
    postal.m_i32Kind = 2;
    postal.m_i32Quality = 4;
  } else if (!postal.m_usText.IsEmpty()) {
    if (result.GetPostalCodeCount() == 0) result.AddPostalCodeEntry(1);
    if (m_eCountry == Country::kJPN) {
      // A result found without the input's postal code takes the
      // reference's: the mark alone would stand for no code at all.
      UniString code(m_pAllocator);
      result.GetPostalCodeText(0, code);
      SetResultPostalCode(n, postal.m_usText);
      UniString mark(m_pAllocator);
      mark.AppendCodePoint(0x3012);
      result.SetPostalCodeElementListText(0, 5, mark);
      result.SetPostalCodeAttr1(0, 1);
    } else if (m_eCountry == Country::kCAN) {
      // The reference's code, unless the reading corrected the input's
      // code to a sub-entry's own: then that code, not the one the
      // reference text kept from the input. A reference without a code
      // (a municipality verified at the locality level) gives the code
      // the state completed from the municipality's only one.
      const UniString& referenceCode = reference.m_ausTexts[kReferencePostalCode];
      SetResultPostalCode(n, postal.m_i32Index >= 0 &&
                                     (HasCorrectedPostalCode(state) || referenceCode.IsEmpty())
                                 ? postal.m_usText
                                 : referenceCode);
    } else {
      const bool hash = postal.m_usText.GetUnitLength() != 0 && postal.m_usText.GetUnits()[0] == u'#' &&
                        (m_eCountry == Country::kKOR || m_bHashMarker != 0);
      if (hash) {
        UniString rest = UnitsBetween(postal.m_usText, 1, postal.m_usText.GetUnitLength());
        postal.m_usText.Assign(rest);
        postal.m_i32OriginCode = kMarkedOrigin;
      } else if ((m_ui32CountrySwitches & kPostalOriginSwitch) != 0) {
        postal.m_i32OriginCode = kMarkedOrigin;
      }
      if (m_eCountry == Country::kCHE && postal.m_i32Quality == 11) {
        postal.m_i32Score = 1000000;
        postal.m_i32Kind = 6;
        postal.m_i32Quality = 13;
        postal.m_i32OriginCode = 5;
        reference.m_ausTexts[kReferencePostalCode].Assign(postal.m_usText);
        m_bCorrectionApplied = 1;
      } else {
        SetResultPostalCode(n, postal.m_usText);
        AdjustResultPostalCode(result, state);
      }
    }
  }
  ChooseResultLanguage(n, state, reference, false);
  // A state that only an area entry stands behind writes that entry's
  // localities and province as the reference spells them, not as the
  // candidate's text was folded or left to match it.
  CandidateReference area(m_pAllocator);
  if (ReadAreaEntryValues(state, reference, area)) {
    AssignReferenceAreaWords(state, area, n, c);
  } else {
    AssignReferenceAreaWords(state, reference, n, c);
  }
  if (scope != kScopeLocality) {
    AssignResultWords(state, reference, snapshot, n);
    result.SortSubBuildingEntriesByLevel();
    if (m_bSubBuildingTriples != 0 && reference.m_bSubBuildingTriples != 0) {
      ApplySubBuildingTriples(result, state);
    } else {
      CompleteResultElements(result, state);
    }
    ApplyLaneAndAlleyWords(result, state, 0);
    if (reference.m_bClearSubBuilding != 0 && result.GetSubBuildingCount() != 0) {
      result.ClearSubBuildingParts(0);
      state.m_aResults[5].Reset();
      if (ElementMatch* unit = state.MatchAt(0, kTermSubBuilding)) {
        unit->m_i32Kind = 5;
        unit->m_i32Quality = 12;
      }
    }
    CorrectResultElements(result, c, state);
  }
  ChooseResultLanguage(n, state, reference, true);
  WriteResultElements(result, state);

  // Status finalisation, bit b of the presence word telling whether the
  // reference data carries that element kind.
  auto carried = [this](int bit) { return (m_usElementPresence >> bit & 1u) != 0; };
  auto finalise = [&](ElementMatch* match, int bit) {
    if (match != nullptr) FinaliseElementStatus(match->m_i32Kind, match->m_i32Quality, carried(bit));
  };
  auto finaliseResult = [&](int r, int bit) {
    FinaliseElementStatus(state.m_aResults[r].m_i32Kind, state.m_aResults[r].m_i32Quality, carried(bit));
  };
  finalise(&postal, 2);
  if (ElementMatch* m = state.MatchAt(0, kTermLocality)) {
    FinaliseElementStatus(m->m_i32Kind, m->m_i32Quality, true);
  }
  finalise(state.MatchAt(0, kTermProvince), 1);
  for (std::uint64_t row = 1; row < state.m_rows.Count(); ++row) {
    finalise(state.MatchAt(row, kTermLocality), 0);
    finalise(state.MatchAt(row, kTermProvince), 1);
  }
  const bool localityScope = scope == kScopeLocality;
  if (localityScope) {
    for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
      for (int k = kTermStreet; k <= kTermOrganization; ++k) {
        ElementMatch& m = state.m_rows[row].m_aMatches[k];
        if (m.m_i32Kind != 0) MarkUnconfirmed(m.m_i32Kind, m.m_i32Quality);
      }
    }
  } else {
    for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
      finalise(state.MatchAt(row, kTermStreet), 6);
      if (scope == kScopeAll) {
        finalise(state.MatchAt(row, kTermBuilding), 8);
        finalise(state.MatchAt(row, kTermSubBuilding), 9);
      }
      finalise(state.MatchAt(row, kTermOrganization), 10);
      finalise(state.MatchAt(row, kTermDeliveryService), 4);
    }
    if (scope != kScopeStreet) {
      finaliseResult(0, 7);
      finaliseResult(1, 7);
      finaliseResult(2, 4);
      finaliseResult(3, 4);
      if (scope == kScopeAll) {
        finaliseResult(4, 8);
        finaliseResult(5, 9);
        finaliseResult(6, 9);
      }
    }
    TransferMatchStatuses(state, c);
    ElementMatch* delivery = state.MatchAt(0, kTermDeliveryService);
    if (m_bAusDeliveryServiceStatus != 0 && delivery != nullptr && delivery->m_i32Quality == 13) {
      delivery->m_i32Kind = 4;
      delivery->m_i32Quality = 7;
    }
    if (m_bPostalCodeWeakStatus != 0 && postal.m_i32Quality > 9) {
      postal.m_i32Kind = 4;
      postal.m_i32Quality = 7;
    }
    if (scope == kScopeAll && m_bSubBuildingTriples != 0) {
      for (int j = 0; j < 3; ++j) ReviewSubBuildingStatus(state, j);
    }
  }
  if (scope == kScopeLocality || scope == kScopeStreet || scope == kScopeDeliveryPoint) {
    const int first = scope == kScopeDeliveryPoint ? 4 : 0;
    for (int r = first; r < kNumberSlots; ++r) {
      ElementResult& e = state.m_aResults[r];
      if (e.m_i32Kind != 0) MarkUnconfirmed(e.m_i32Kind, e.m_i32Quality);
    }
  }
  if (m_bSkipResidueStep == 0) MoveUnmatchedInputToResidue(state, n);
  if (m_bFraBuildingStatus != 0) {
    if (ElementMatch* building = state.MatchAt(0, kTermBuilding)) {
      building->m_i32Kind = 4;
      building->m_i32Quality = 7;
    }
  }
  if (ResultLevel() <= 1 || m_eProcessMode == kProcessFastCompletion ||
      m_eProcessMode == kProcessInteractive) {
    PrepareStreetLevels(result, state, snapshot);
    ReviewElementOrder(n, state);
  }
  AbsorbResidueDuplicates(state, n);
  FinishResultElements(result, state);
  WriteResultBuilding(result, state, snapshot, reference);
  CheckPostalCodeAgainstMask(c, n, state);
  FinishResultWithinLimit(state, n);
  SplitSubBuildingDesignator(n);
  MoveSubBuildingTypeWord(n);
  ApplyTurkishStreetWords(result, state);
  ResultCodeLetter(result, state, reference);
}

}  // namespace QV
