// The engine object and its run.

#include "altengine/FreeformPreparation.h"

namespace QV {

// Sets up one address search, runs its steps in a fixed order and frees its buffers at the end.
// Run fills the shared working record from lines and elements, sorts the lines into element
// blocks, then builds candidates from the reference. Each path through Run ends in ChooseResults,
// even when the input is too thin or no candidate was built.
FreeformPreparation::FreeformPreparation(ZBRL::Allocator* allocator,
                                         const ProcessSettings& process,
                                         const ResultSettings& result,
                                         const AddressRecord& input,
                                         AddressRecordList& parseCandidates,
                                         AddressRecordList& results, std::uint32_t countryIndex)
    : FreeformPreparation(allocator, process, result, input, parseCandidates, results,
                          countryIndex, nullptr, nullptr) {}

// Keeps only the addresses of the settings, input and result lists, so those objects must outlive
// the engine; the candidate list is created here and destroyed with it.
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

bool FreeformPreparation::Holds(bool (FreeformKeywordTests::*rule)(UniString&) const,
                                const UniString& text) const {
  // The tests clean their argument in place, so they get a copy and the caller's text stays
  // intact.
  UniString probe(m_pAllocator, text);
  return (m_Keywords.*rule)(probe);
}

FreeformPreparation::~FreeformPreparation() {
  if (m_aui8RecordHits != nullptr) m_pAllocator->Free(m_aui8RecordHits, kRecordCount);
  if (m_aulRankedIds != nullptr) {
    // Free is told the size in bytes, so m_ulRankedCount must still match the allocated array.
    m_pAllocator->Free(m_aulRankedIds, m_ulRankedCount * sizeof(std::uint32_t));
  }
  FreeformCandidateList::Destroy(m_pCandidates);
}

std::int32_t FreeformPreparation::Run(bool& overflow) {
  overflow = false;
  FreeformCandidateList& work = *m_pCandidates;
  work.m_bInteractive = m_pProcess->Mode == ValueCode(NameValue(kModeNamesList, "INTERACTIVE")) ? 1 : 0;
  work.m_ulCount = 0;
  LoadInputLines();
  LoadInputElements();
  ClassifyLines();
  if (!MarkMissingInputs()) return ChooseResults(overflow);
  if (!BuildCandidates()) {
    work.DropLastCandidate();
    if (work.m_ulCount == 0) return ChooseResults(overflow);
    // Candidates left after a failed build still go on to the choice, with the first one marked
    // invalid.
    work.Candidate(0).m_bValid = 0;
  }
  return ChooseResults(overflow);
}

// The engine's view of result `index` that the parse step wrote.
void FreeformPreparation::CompleteResult(std::uint64_t index, std::int32_t) {
  // The unnamed second parameter has no effect; each step is told that the result was handed over.
  SetProcessStatus(index, true);
  SetElementStatus(index, true);
  SetElementRelevance(index, true);
  SetMailabilityScore(index, true);
}

}  // namespace QV
