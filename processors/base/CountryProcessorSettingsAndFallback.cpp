// The country processor's reference settings read from the header of its
// reference file, the fallback result of a run without a standing candidate,
// the final status-code step and the German street-type form test.

#include "processors/base/CountryProcessor.h"

#include <cstring>

#include "text/constants/CountryIndex.h"

namespace QV {

// No candidate stands: the one result is the input as parsed (its first
// parse candidate; the input record itself when the parse gave none).
void CountryProcessor::WriteFallbackResult() {
  BeforeFallbackResult();
  m_results.Clear();
  if (m_pParseCandidates != nullptr && m_pParseCandidates->Count() != 0) {
    m_results.AppendNew((*m_pParseCandidates)[0]);
  } else {
    m_results.AppendNew(static_cast<const AddressRecord&>(m_inputCandidate));
  }
  SetResultLevel(m_eProcessMode == kProcessFastCompletion ? 8 : 4);
  // The fallback is not verified and says so: it gets the statuses of its
  // level (ProcessStatus, MailabilityScore, ResultPercentage, the element
  // statuses) from an empty match state; its entries stay as parsed.
  m_matchState.Reset();
  CandidateRecord& result = m_results[0];
  constexpr int kStatusLength = 20;
  char inputStatus[kStatusLength + 1];
  char resultStatus[kStatusLength + 1];
  BuildElementStatusStrings(m_matchState, m_eCountry, inputStatus, resultStatus);
  if (m_eProcessMode == kProcessFastCompletion) {
    WriteCompletionStatus(m_matchState, result, resultStatus);
  } else {
    WriteProcessStatus(m_matchState, result, inputStatus, resultStatus);
  }
  std::memset(resultStatus, '0', kStatusLength);
  WriteResultPercentage(m_matchState, result, resultStatus);
  std::memcpy(result.elementResultStatus, resultStatus, kStatusLength + 1);
  std::memcpy(result.elementInputStatus, inputStatus, kStatusLength + 1);
}

// The statuses of all results of the run in their final, consistent form.
void CountryProcessor::AdjustResultStatusCodes() { FinishResultStatuses(); }

bool CountryProcessor::CanSkipStatusCodes() { return IsOutcomeLevelOpen(); }

// True when the (upper-case) text ends in a written form of the German
// street type: STR, STR., STRASSE or STRAßE.
bool CountryProcessor::FindStreetTypeForm(const UniString& text) {
  return GetGermanStreetTypeLength(text) != 0;
}

// The reference settings, from the header of the country's reference
// file; without one every setting stays 0.
void CountryProcessor::ReadReferenceSettings() {
  if (!HasReferenceTables() || !m_referenceFile->IsHeaderRead()) return;
  const AddressFileHeader& h = m_referenceFile->Header();
  ReferenceHeaderValues v;
  v.referenceVersion = h.referenceVersion;
  v.tokenScheme = h.tokenScheme;
  v.optionByte1 = h.optionByte1;
  v.shortestPostalCode = h.shortestPostalCode;
  v.longestPostalCode = h.longestPostalCode;
  v.matchOptionFlags = h.matchOptionFlags;
  v.candidateRules = h.candidateRules;
  v.minKeyLength = h.minKeyLength;
  v.maxKeyLength = h.maxKeyLength;
  v.optionByte5 = h.optionByte5;
  v.languageList = h.languageList;
  v.wordList = h.wordList;
  for (int i = 0; i < 8; ++i) v.extraBytes[i] = h.extraBytes[i];
  v.textCharsetChoice = h.encodingByte;
  v.referenceQuality = h.referenceQuality;
  v.optionByte6 = h.optionByte6;
  v.extraByte9 = h.extraByte9;
  v.extraValue = h.extraValue;
  v.elementOptions = h.elementOptions;
  v.referenceKindFlags = h.referenceKindFlags;
  v.kindFlags2 = h.kindFlags2;
  v.referenceFlags = h.referenceFlags;
  v.kindValue = h.kindValue;
  v.elementOptionByte = h.elementOptionByte;
  m_settings.Read(v, m_eCountry, &m_keyBuilder);
  m_ui16CandidateRules = m_settings.m_ui16CandidateRules;
  m_ui16MatchOptionFlags = m_settings.m_ui16MatchOptionFlags;
  m_ui32MatchOptions = m_settings.m_ui32MatchOptions;
  for (int i = 0; i < 6; ++i) m_abSettings[i] = m_settings.m_aui8SettingBytes[i];
  m_bMinPostalCodeLength = m_settings.m_ui8MinPostalCodeLength;
  m_bPostalCodeLength = m_settings.m_ui8PostalCodeLength;
  // Setting byte 1 is the country's most house-number digits (4 for Great
  // Britain when the header gives none).
  m_bMaxHouseNumberLength = m_abSettings[0];
  m_bMaxHouseNumberDigits = m_abSettings[0];
  m_ui16ReferenceVersion = m_settings.m_ui16ReferenceVersion;
  m_ui16TokenScheme = m_settings.m_ui16TokenScheme;
  // The file's token scheme also selects how the street-side keys and the
  // side sets are composed (42 to 100: the stem-aware scheme).
  m_i16KeyScheme = static_cast<std::int16_t>(m_settings.m_ui16TokenScheme);
  m_ui32ReferenceFlags = m_settings.m_ui32ReferenceFlags;
  m_ui16ElementOptions = m_settings.m_ui16ElementOptions;
  m_bElementOption = m_settings.m_ui8ElementOptionByte;
  m_bScriptCountryResult = m_settings.m_bScriptCountryResult;
  // The reference-kind flags also say which key lists and term rows the
  // search uses (0x4 postal codes, 0x2 provinces, 0x40 streets, 0x100
  // buildings, 0x200 sub-buildings, 0x400 organisations).
  m_ui16SearchKinds = m_settings.m_ui16ReferenceKindFlags;
  ClearBits(m_referenceKinds);
  for (std::uint64_t bit = 0; bit < 8; ++bit) {
    if ((m_settings.m_ui32ReferenceKinds >> bit & 1u) != 0) SetBit(m_referenceKinds, bit);
  }
  BuildElementOptionMask();
  ReadReferenceTables(h);
}

}  // namespace QV
