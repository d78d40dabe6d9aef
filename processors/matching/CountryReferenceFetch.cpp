// The country step before the matching of a reference sub-entry: care-of
// post-office texts in Australia and New Zealand, the Swiss "POSTFACH",
// the post-office value and the second street score the state takes over.

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::FetchCountryReferenceRecord(std::uint64_t /*subEntry*/) {
  ElementMatch& postal = m_matchState.m_emPostalCode;
  const UniString& text = postal.m_usText;
  bool usePostOffice = true;
  if (m_eCountry == Country::kAUS || m_eCountry == Country::kNZL) {
    if (text.StartsWithAscii("CARE PO") || text.StartsWithAscii("CMA") ||
        text.StartsWithAscii("CPA")) {
      m_i32PostOfficeValue = 0;
      usePostOffice = false;
    }
  } else if (m_eCountry == Country::kCHE) {
    const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
    if (m_bPostBoxReferenceFlag != 0 && postal.m_i32Quality > 6 && postal.m_i32Kind > 2 &&
        text.StartsWithAscii("POSTFACH") && (locality == nullptr || locality->m_i32Index < 0)) {
      m_matchState.m_aResults[2].Reset();
    }
  }
  if (usePostOffice && m_i32PostOfficeValue > 0) {
    const ElementResult& area = m_matchState.m_aResults[2];
    postal.m_i32Score = m_i32PostOfficeValue;
    if (postal.m_i32Quality == 7 && m_i32PostOfficeValue > 20000) postal.m_i32Score -= 20000;
    postal.m_i32Kind = area.m_i32Kind;
    postal.m_i32Quality = area.m_i32Quality;
  }
  if (m_matchState.m_rows.Count() > 1 && m_i32SecondStreetScore != 0) {
    if (ElementMatch* street = m_matchState.MatchAt(1, kTermStreet)) {
      street->m_i32Score = m_i32SecondStreetScore;
    }
  }
  // The sub-entry belongs to the reference record being evaluated, which is
  // the current one: there is no other record to fetch.
}

}  // namespace QV
