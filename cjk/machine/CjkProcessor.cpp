// CJK processing blocks: building and tearing down their machines.

#include "cjk/machine/CjkProcessor.h"

#include <memory>
#include <new>

#include "cjk/machine/CjkMachine.h"

namespace QV {

void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* longLived,
                             ZBRL::Allocator* perCall, std::int32_t country) {
  block.region = perCall;
  block.country = country;
  block.active = 0;
  block.preferScript = 0;
  void* storage = ZBRL::Allocate(longLived, sizeof(CjkMachine));
  try {
    block.machine = new (storage) CjkMachine(longLived, perCall, country);
  } catch (...) {
    longLived->Free(storage, sizeof(CjkMachine));
    throw;
  }
}

void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* region,
                             std::int32_t country) {
  Construct(block, ZBRL::GetDefaultAllocator(), region, country);
}

void CjkProcessor::Reset(CjkProcessor& block) {
  block.active = 0;
  block.loaded = nullptr;
  if (block.machine != nullptr) block.machine->workItems.DestroyItems();
}

void CjkProcessor::Destroy(CjkProcessor& block) {
  if (block.machine != nullptr) {
    ZBRL::Allocator* const longLived = block.machine->longLived;
    std::destroy_at(block.machine);
    longLived->Free(block.machine, sizeof(CjkMachine));
    block.machine = nullptr;
  }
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
