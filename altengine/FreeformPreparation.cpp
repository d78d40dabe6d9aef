// The engine object and its run.

#include "altengine/FreeformPreparation.h"

namespace QV {

FreeformPreparation::FreeformPreparation(ZBRL::Allocator* allocator,
                                         const ProcessSettings& process,
                                         const ResultSettings& result,
                                         const AddressRecord& input,
                                         AddressRecordList& parseCandidates,
                                         AddressRecordList& results, std::uint32_t countryIndex)
    : FreeformPreparation(allocator, process, result, input, parseCandidates, results,
                          countryIndex, nullptr, nullptr) {}

FreeformPreparation::FreeformPreparation(ZBRL::Allocator* allocator,
                                         const ProcessSettings& process,
                                         const ResultSettings& result,
                                         const AddressRecord& input,
                                         AddressRecordList& parseCandidates,
                                         AddressRecordList& results, std::uint32_t countryIndex,
                                         const DatabaseFileBase* reference, ContextCache* cache)
    : m_pAllocator(allocator),
      m_pProcess(&process),
      m_pResult(&result),
      m_pInputAddress(&input),
      m_pAuxRecords(&parseCandidates),
      m_pResults(&results),
      m_i32CountryIndex(static_cast<std::int32_t>(countryIndex)),
      m_pReference(reference),
      m_pCache(cache),
      m_pCandidates(FreeformCandidateList::Construct(allocator)),
      m_Words(allocator),
      m_Keywords(allocator) {}

FreeformPreparation::~FreeformPreparation() {
  if (m_aui8RecordHits != nullptr) m_pAllocator->Free(m_aui8RecordHits, kRecordCount);
  FreeformCandidateList::Destroy(m_pCandidates);
}

std::int32_t FreeformPreparation::Run(bool& overflow) {
  overflow = false;
  LoadInputLines();
  LoadInputElements();
  ClassifyLines();
  // Stand-in: the candidate search over the reference data is not built; no
  // candidate is prepared, so the parse step takes the address over.
  return kNoCandidates;
}

// Stand-in: the status completions of the results the parse step wrote are
// not built yet; the results keep the parse step's statuses.
void FreeformPreparation::CompleteResult(std::uint64_t, std::int32_t) {}

}  // namespace QV
