// Stand-in CJK processing blocks: nothing to build or free yet.

#include "cjk/machine/CjkProcessor.h"

namespace QV {

void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* region,
                             std::int32_t country) {
  block.region = region;
  block.country = country;
  block.active = 0;
  block.preferScript = 0;
}

void CjkProcessor::Reset(CjkProcessor& block) {
  block.active = 0;
  block.loaded = nullptr;
}

void CjkProcessor::Destroy(CjkProcessor& block) {
  block.region = nullptr;
  block.loaded = nullptr;
}

void CjkProcessor::SetInputDelimiter(CjkProcessor& block, std::uint32_t code) {
  block.inputDelimiter = code;
}

void CjkProcessor::SetOutputDelimiter(CjkProcessor& block, std::uint32_t code) {
  block.outputDelimiter = code;
}

bool CjkProcessor::LoadCompleteAddress(CjkProcessor& block, const AddressRecord& in) {
  block.loaded = &in;
  return !in.HasElementsBesideCompleteAddress() && in.GetCountrySpecificLocalityLineCount() == 0;
}

void CjkProcessor::Run(CjkProcessor&, std::int32_t, const void*) {}

void CjkProcessor::WriteCandidates(CjkProcessor&, ZBRL::Allocator*, const AddressRecord& input,
                                   AddressRecordList& target) {
  if (target.Count() == 0) target.AppendNew();
  target[target.Count() - 1].Assign(input);
}

}  // namespace QV
