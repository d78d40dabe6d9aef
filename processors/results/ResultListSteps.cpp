// The result-list steps at the end of a run: the post-processing of the
// result lists after the search, and the hand-over of the results to the
// address object's matched-result list.

#include "processors/base/CountryProcessor.h"

namespace QV {

// The country may take the whole post-processing over (the hook answers
// true). Otherwise the reference-id groups get their limits back (5 x the
// group limit base, 10 and 20 x the base), whatever the search lowered them
// to, for the passes that read them. Then the results are merged candidate
// set by candidate set: the groups of the matched locality's set (its
// postal codes, each with its streets) are matched one after the other, so
// that a street found through its locality is read with its postal code;
// last the reference-id passes over the locality's set, which without
// their switch (bit 0x4 of the outcome options) run the conflict step once.
void CountryProcessor::PostProcessResultLists() {
  if (SkipsResultMerging()) return;
  SetGroupStoreWeights();
  if (!HasReferenceTables()) return;
  MatchLocalityCandidateSets();
  MatchLocalityReferenceIds();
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
