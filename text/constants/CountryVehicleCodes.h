// The international vehicle registration code of each CountryIndex, as the
// postal-code prefix tests and the short country words read them: "D" for
// DEU, "GB" for GBR, "RA" for ARG. 158 countries have one; every other row
// (entry 0 too) is the empty text, which never matches.
//
//     CountryVehicleCode(Country::kDEU);   // "D"
//
// Constant-initialised plain data: safe from any static initialiser and any
// thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {

// Vehicle codes in CountryIndex order, 0 to 250.
extern const std::string_view CountryVehicleCodes[kMaxCountryIndex + 1];

// The vehicle code of `index`; the empty text for an index outside 1 to 250
// and for a country without one.
std::string_view CountryVehicleCode(std::int32_t index) noexcept;

}  // namespace QV
