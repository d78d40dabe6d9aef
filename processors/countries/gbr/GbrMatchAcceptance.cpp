// British match records after the reference matching: whether a record
// whose postcode only roughly matched may stand, whether the base's
// conflict check runs, and the house-number results of the thoroughfare
// and the dependent thoroughfare (the two street levels) shared between
// them.
//
// The second reference record is the processor's current element match
// (m_currentElementMatch, index -1: none), as the base's British
// acceptance branch reads it; the current reference record is present when
// m_i32ReferenceIndex is not negative; the marked-candidate set is
// m_candidateMarks.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// The fields of an element match that a record may lack (a missing level
// reads as no match: no text, score and quality 0, weak).
struct MatchView {
  const ElementMatch* e;
  std::int32_t Quality() const { return e != nullptr ? e->m_i32Quality : 0; }
  std::int32_t Score() const { return e != nullptr ? e->m_i32Score : 0; }
  bool HasText() const { return e != nullptr && !e->m_usText.IsEmpty(); }
  bool IsWeak() const { return e == nullptr || e->IsWeak(); }
};

MatchView At(const MatchState& m, std::uint64_t level, int slot) { return {m.MatchAt(level, slot)}; }

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return false;
  const char16_t last = text.GetUnits()[n - 1];
  return last >= u'0' && last <= u'9';
}

}  // namespace

bool CountryProcessorGBR::VetoesMatchAcceptance() {
  const MatchState& m = m_matchState;
  const ElementMatch& postal = m.m_emPostalCode;
  if (postal.m_i32Quality != 7 && postal.m_i32Quality != 8) return false;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const MatchView organization = At(m, 0, kTermOrganization);
  if (organization.Score() > 899999 &&
      (organization.Score() > 979999 || m_inputTermRows[kTermOrganization].Count() != 0)) {
    return false;
  }
  for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding}) {
    const MatchView e = At(m, 0, slot);
    if (!e.IsWeak() && e.Score() > 799999) return false;
  }
  const std::uint64_t levels = m.m_rows.Count();
  if (levels >= 2) {
    for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding}) {
      if (!At(m, 1, slot).IsWeak()) return false;
    }
  }
  const MatchView subBuilding = At(m, 0, kTermSubBuilding);
  if (postal.m_i32Score > 849999 && subBuilding.Score() > 949999 &&
      HoldsBlank(subBuilding.e->m_usText)) {
    return false;
  }
  if (!fast) {
    int texts = 0;
    for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermSubBuilding,
                           kTermOrganization}) {
      if (At(m, 0, slot).HasText()) ++texts;
    }
    if (texts >= 2) return true;
  }
  const MatchView l1 = At(m, 0, kTermLocality);
  if (l1.Score() > 909999) {
    if (levels < 2) return false;
    const MatchView l2 = At(m, 1, kTermLocality);
    if (l2.Quality() == 0 || l2.Score() > 909999) return false;
    if (fast && l2.Quality() == 8 && (m_ui32TermSummary & 0x611f) == 0) return false;
  }
  if (m_currentElementMatch.m_i32Index != -1) return true;
  if (TestBit(m_candidateMarks, m.m_stCurrentCandidate)) return false;
  if (levels <= 2) return true;
  const std::int32_t l3 = At(m, 2, kTermLocality).Score();
  if (l3 <= 909999) return true;
  return l3 <= 979999 && l1.Score() <= 909999 && At(m, 1, kTermLocality).Score() <= 909999;
}

bool CountryProcessorGBR::SkipMatchConflictCheck() {
  if (VetoesMatchAcceptance()) return true;
  MatchState& m = m_matchState;
  const ElementMatch& postal = m.m_emPostalCode;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  ElementMatch* organization = m.MatchAt(0, kTermOrganization);
  // An organisation written out in the input (ACME LIMITED for ACME LTD).
  if (postal.m_i32Quality == 13 && organization != nullptr && organization->m_i32Quality == 7 &&
      organization->m_i32Score >= 830001 && organization->m_i32Score <= 879999 &&
      organization->m_pInputTerm != nullptr) {
    UniString a(m_pAllocator, organization->m_usText);
    UniString b(m_pAllocator, TermText(*organization->m_pInputTerm));
    a.RemoveWhiteSpace();
    b.RemoveWhiteSpace();
    const bool begins = (!b.IsEmpty() && a.StartsWith(b)) || (!a.IsEmpty() && b.StartsWith(a));
    if (begins ||
        ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, fast ? 0 : 1) > 879999) {
      organization->m_i32Score = 880000;
    }
  }
  if (fast || postal.m_i32Quality != 7) return false;
  const MatchView street = At(m, 0, kTermStreet);
  if (m_i32ReferenceIndex >= 0 && At(m, 0, kTermBuilding).Quality() != 13) {
    const bool strongStreet = street.Quality() != 8 && street.Score() > 819999 &&
                              (postal.m_i32Score > 689999 || street.Score() > 879999);
    if (!strongStreet) {
      const MatchView delivery = At(m, 0, kTermDeliveryService);
      const MatchView org = At(m, 0, kTermOrganization);
      if ((delivery.Quality() == 8 || delivery.Score() <= 819999) &&
          (org.Quality() == 8 || org.Score() <= 819999)) {
        return true;
      }
    }
  }
  // A unit number the reference record does not hold.
  const ElementMatch* found = m.MatchAt(0, kTermSubBuilding);
  if (found == nullptr) return false;
  const ElementMatch& unit = *found;
  if (unit.m_i32Quality != 7 || unit.m_pInputTerm == nullptr || unit.m_usText.IsEmpty() ||
      !EndsWithDigit(unit.m_usText)) {
    return false;
  }
  const UniString last = UniString::ConstructLastWord(unit.m_usText);
  const UniString input = UniString::ConstructLastWord(TermText(*unit.m_pInputTerm));
  return !SameUnits(last, input) && !SameUnits(last, unit.m_pInputTerm->m_usNumberText);
}

void CountryProcessorGBR::AdjustSecondStreetResult(MatchState& record) {
  if (record.m_aResults[1].m_i32Quality != 13) return;
  record.m_aResults[0].m_i32Quality = 13;
  record.m_aResults[0].m_i32Kind = 6;
}

void CountryProcessorGBR::AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& record) {
  const std::uint64_t s1 = result.FindStreetEntryByLevel(0x1, false);
  const std::uint64_t s2 = result.FindStreetEntryByLevel(0x2, false);
  if (s1 >= result.GetStreetCount() || s2 >= result.GetStreetCount()) return;
  ElementResult& first = record.m_aResults[0];
  ElementResult& second = record.m_aResults[1];
  if (first.m_i32Kind == 0 && first.m_i32Quality == 0 && second.m_i32Kind != 0 &&
      second.m_i32Quality != 0 && result.GetStreetPartCount(s2) != 0) {
    result.ClearStreetParts(s1);
  }
  if (result.GetStreetPartCount(s2) == 0) second.Reset();
  if (result.GetStreetPartCount(s1) == 0) first.Reset();
}

void CountryProcessorGBR::ReviewSecondStreetNumber(MatchState& state) {
  AdjustSecondStreetResult(state);
}

bool CountryProcessorGBR::VetoReferenceRecord() { return VetoesMatchAcceptance(); }

bool CountryProcessorGBR::SkipsConflictCheck() { return SkipMatchConflictCheck(); }

}  // namespace QV
