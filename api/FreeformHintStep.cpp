// The free-form step: a complete-address text that the general parser does
// not read goes to the hint parser.

#include "api/AddressObject.h"
#include "text/constants/CountryIndex.h"

namespace QV {

std::int32_t AddressObject::RunFreeformStep() {
  const bool other = m_inputRecord.HasElementsBesideCompleteAddress();
  // Stand-in: the free-form hint parser replaces this; until then it emits
  // no candidate and the driver falls back to a copy of the input.
  return other ? 400 : 0;
}

CjkProcessor* AddressObject::FreeformCjkBlock(std::int32_t country) {
  if (country != Country::kJPN && country != Country::kCHN && country != Country::kHKG &&
      country != Country::kMAC) {
    return nullptr;
  }
  for (CjkProcessor& block : m_cjkMachines) {
    if (block.country == country) return &block;
  }
  return nullptr;
}

}  // namespace QV
