// The countries in alphabetical order of their ISO3 codes, as the opening
// of "ALL" entries and the database information list walk them.
//
// Thread-safety: built once on first use (thread-safe), then constant.

#ifndef QV_REFDATA_COUNTRYORDER_H
#define QV_REFDATA_COUNTRYORDER_H

#include <array>
#include <cstdint>

#include "text/constants/CountryIndex.h"

namespace QV {

// All 250 CountryIndex values, ABW first and ZWE last.
const std::array<std::int32_t, kMaxCountryIndex>& CountriesInCodeOrder();

// ANT, SCG, CSK, NTZ, SUN and YUG: skipped by the opening of databases.
bool IsHistoricCountry(std::int32_t country);

}  // namespace QV

#endif  // QV_REFDATA_COUNTRYORDER_H
