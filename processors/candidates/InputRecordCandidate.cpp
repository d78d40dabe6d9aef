// Whether the input address itself joins the candidates: after the rules
// have run, a copy of the input record competes with what the reference
// search and the rules produced, unless the search already read the input
// the same way, the input came as address lines, or the run is certified.

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

bool CountryProcessor::ShouldAddInputCandidate(const CandidateRecord* first) {
  const CandidateRecord& input = m_inputCandidate;
  // A French input street that the search read as a delivery service keeps
  // that reading alone.
  if (m_eCountry == Country::kFRA && first != nullptr && first->IsActive() &&
      input.GetDeliveryServiceCount() == 0 && input.GetStreetCount() > 0 &&
      first->GetDeliveryServiceCount() > 0 && first->GetStreetCount() == 0) {
    return false;
  }
  if (!IsCandidateCountWithinLimit()) return false;
  if (m_eProcessMode == kProcessCertified) return false;
  if (input.HasAddressLines()) return false;
  if (m_eCountry == Country::kJPN || m_eCountry == Country::kCHN) return true;
  // Without a search candidate the input is the only reading there is.
  if (first == nullptr) return true;
  return !first->HasSameEntryCounts(input);
}

}  // namespace QV
