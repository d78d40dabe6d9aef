// The default search terms: every country tokenises its input-term rows
// through the country slot of the default search terms (slot 47) and then
// adjusts them (slot 48: the street terms' own tokens), except in
// FASTCOMPLETION, which keys its own search.

#include "processors/base/CountryProcessor.h"

namespace QV {

void CountryProcessor::AddCityStateSearchTerms() {
  if (m_eProcessMode == kProcessFastCompletion) return;
  AddCityStateTerms();
  AdjustDefaultSearchTerms();
}

}  // namespace QV
