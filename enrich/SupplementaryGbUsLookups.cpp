// The lookups of the British and the US modules.

#include "enrich/EnrichmentModule.h"

namespace QV {

// Stand-in: the British and US supplementary lookups (keys of the postal,
// building and delivery texts, house-number pattern test) replace these;
// until then the module opens like every module and stores nothing.
std::int32_t EnrichmentModule::LookupEGB(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  return Open(result, input, keySource, true) == Opening::kOtherCountry ? 10 : 0;
}

std::int32_t EnrichmentModule::LookupEUS(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  return Open(result, input, keySource, true) == Opening::kOtherCountry ? 10 : 0;
}

}  // namespace QV
