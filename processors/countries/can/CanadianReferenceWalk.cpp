// Canadian judgement of a reference match during the walks over reference
// ids: a match in a rural postal area (or of a record flagged 0x10) is
// accepted at once; a fire route or a numbered highway the input does not
// name that way is refused; an exact urban match of a numbered street ends
// the search once it is recorded.

#include <string>

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// True when `text` holds the ASCII `word` (compared unit by unit, no copy).
bool ContainsAscii(const UniString& text, const char* word) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::char_traits<char>::length(word));
  const std::uint32_t length = text.GetUnitLength();
  const char16_t* units = text.GetUnits();
  for (std::uint32_t at = 0; n != 0 && at + n <= length; ++at) {
    std::uint32_t k = 0;
    while (k < n && units[at + k] == static_cast<unsigned char>(word[k])) ++k;
    if (k == n) return true;
  }
  return false;
}

bool IsDecimalDigits(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t c = text.GetUnits()[i];
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace

std::int32_t CountryProcessorCAN::DecideMatchAcceptance(const MatchState& state) {
  const UniString& postal = m_usReferencePostalCode;
  if (IsRuralPostalCode(postal) ||
      (postal.GetCharLength() > 1 && (m_currentReference.m_ui32RecordFlags & 0x10) != 0)) {
    return 1;
  }
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  if (street == nullptr || streets.Count() == 0) return 0;
  const InputTerm& first = streets[0];
  const UniString& type = QualifierText(first);
  if (ContainsAscii(street->m_usText, "FIRE ROUTE") &&
      (type.IsEmpty() || type.EqualsAscii("RD"))) {
    return 2;
  }
  if (ContainsAscii(street->m_usText, "HWY") &&
      IsDecimalDigits(NormalizedText(first))) {
    return type.EqualsAscii("HWY") ? 0 : 2;
  }
  return 0;
}

void CountryProcessorCAN::OnReferenceMatchRecorded() {
  if (m_usLookupText.IsEmpty() || m_bStreetStepLimitRead != 0) return;
  const ElementMatch* unit = m_matchState.MatchAt(0, kTermSubBuilding);
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (unit == nullptr || street == nullptr || unit->m_i32Quality > 6) return;
  const ElementMatch& postal = m_matchState.m_emPostalCode;
  const UniString& code = postal.m_usText;
  if (postal.m_i32Quality != 13 || IsRuralPostalCode(code)) {
    return;
  }
  if (street->m_i32Quality != 13) return;
  // Locality terms, and no delivery-service terms of the second level.
  if ((m_ui32TermSummary & 0x50) != 0x40) return;
  const SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermStreet, 0)];
  const UniString& text = TermText(term);
  if (text.IsEmpty() || text.FirstCodePoint() < u'0' || text.FirstCodePoint() > u'9') return;
  m_bStopSearch = 1;
}

}  // namespace QV
