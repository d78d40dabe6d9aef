// The address-code lookup.

#include "refdata/AddressCodeLookup.h"

#include "text/constants/CountryIndex.h"

#include <cstdio>

namespace QV {

// Stand-in: no address-code database is opened yet, so every lookup answers
// 1500 as for a country without one.
std::int32_t LookupAddressCode(AddressCodeCall& call) {
  call.processStatus[0] = 'N';
  call.processStatus[1] = '2';
  call.processStatus[2] = '\0';
  if (call.message != nullptr) {
    const std::string_view code = CountryAlpha3Code(call.country);
    std::snprintf(call.message, kExtendedMessageBytes, "Country: %.*s",
                  static_cast<int>(code.size()), code.data());
  }
  return kStatusDatabaseNotFound;
}

}  // namespace QV
