// The alternative engine's stand-in: no candidates, nothing to complete.

#include "altengine/FreeformPreparation.h"

namespace QV {

FreeformPreparation::FreeformPreparation(ZBRL::Allocator*, const ProcessSettings&,
                                         const ResultSettings&, const AddressRecord&,
                                         AddressRecordList&, AddressRecordList&, std::uint32_t) {}

std::int32_t FreeformPreparation::Run(bool& overflow) {
  overflow = false;
  return kNoCandidates;
}

void FreeformPreparation::CompleteResult(std::uint64_t, std::int32_t) {}

}  // namespace QV
