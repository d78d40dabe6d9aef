// The result-list steps at the end of a run: the post-processing of the
// result lists after the search, and the hand-over of the results to the
// address object's matched-result list.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Nothing while the result lists are not merged (a country's own search
// replaced the generic one, or the country switched the merging off).
// Otherwise the reference-id groups get their limits back (5 x the
// group limit base, 10 and 20 x the base), whatever the search lowered them
// to, for the passes that read them. Then the kept states are merged with
// the candidate sets of their localities: a state without a postal code is
// read again under the postal codes of its locality that list its street.
// Last the reference-id passes over the locality's set, when the country
// switches them on (bit 0x4 of the outcome options; the base processor,
// which serves Germany, leaves it clear). Switched off, their only work
// would be one more conflict step over the working state as the search's
// last reading left it: already ranked by that reading, and holding the
// postal code of the scope its caller restored beside the street it read,
// so ranking it again could keep a postal code the street contradicts.
// Between the two, a kept state of a locality without street or postal
// code takes its locality's postal code when the locality has one only.
void CountryProcessor::PostProcessResultLists() {
  if (m_bSkipResultMerging != 0) return;
  SetGroupStoreWeights();
  if (!HasReferenceTables()) return;
  MatchLocalityCandidateSets();
  CompleteLocalityPostalCodes();
  if ((m_ui16OutcomeOptions & 0x4) != 0) MatchLocalityReferenceIds();
}

// The matched-result list is emptied and receives one record per result:
// the result itself (the run keeps no reference record beside a result
// that would add to it), an empty record where a result is missing.
void CountryProcessor::WriteMatchedResults() {
  if (m_pMatchedResults == nullptr) return;
  m_pMatchedResults->Clear();
  for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
    AddressRecord& written = m_pMatchedResults->AppendNew();
    if (const CandidateRecord* result = m_results.At(i)) written.Assign(*result);
  }
}

}  // namespace QV
