// The default search terms of the city states: Singapore, Hong Kong and
// Macao search their input-term rows as tokens (the country slot of the
// default search terms), except in FASTCOMPLETION, which keys its own
// search.

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::AddCityStateSearchTerms() {
  if (m_eCountry != Country::kSGP && m_eCountry != Country::kHKG && m_eCountry != Country::kMAC) {
    return;
  }
  if (m_eProcessMode == kProcessFastCompletion) return;
  AddCityStateTerms();
}

}  // namespace QV
