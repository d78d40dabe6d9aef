// The processors' stand-in runs: the parse candidates become the results.

#include "processors/CountryProcessor.h"

namespace QV {
namespace {

// Each Run appends a copy of every parse candidate to the results list, in candidate order, and
// reports 0. The lists belong to the caller: CountryProcessor reaches them through the pointers in
// its arguments, the dedicated processors through references they keep. Entries already in the
// results stay, so a second Run adds the candidates again.
void CopyCandidates(const AddressRecordList& from, AddressRecordList& to) {
  for (std::uint64_t i = 0; i < from.Count(); ++i) to.AppendNew().Assign(from[i]);
}

}  // namespace

std::int32_t CountryProcessor::Run() {
  // Both pointers default to null in the arguments, so the caller has to set them before Run.
  CopyCandidates(*m_args.parseCandidates, *m_args.results);
  return 0;
}

// Only the two lists are kept, so they must outlive the processor.
AusDedicatedProcessor::AusDedicatedProcessor(ZBRL::Allocator*, const ProcessorRequest&,
                                             const ProcessorRequest&, const ProcessSettings&,
                                             const ResultSettings&, const AddressRecord&,
                                             AddressRecordList& parseCandidates,
                                             AddressRecordList& results)
    : m_parseCandidates(parseCandidates), m_results(results) {}

std::int32_t AusDedicatedProcessor::Run() {
  CopyCandidates(m_parseCandidates, m_results);
  return 0;
}

NzlDedicatedProcessor::NzlDedicatedProcessor(ZBRL::Allocator*, const ProcessorRequest&,
                                             const ProcessSettings&, const AddressRecord&,
                                             AddressRecordList& parseCandidates,
                                             AddressRecordList& results)
    : m_parseCandidates(parseCandidates), m_results(results) {}

std::int32_t NzlDedicatedProcessor::Run() {
  CopyCandidates(m_parseCandidates, m_results);
  return 0;
}

}  // namespace QV
