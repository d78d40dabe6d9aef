// The ISO 3166-1 codes of every CountryIndex: alpha-2, alpha-3 and numeric
// (three digits with leading zeros), as the country element forms of the
// result write them.
//
// Each table has 252 entries indexed by CountryIndex; entry 0 (no country)
// and entry 251 are the empty text. Former countries carry the codes they
// had (SCG and YUG 891, SCG and CSK "CS"); ALA has no numeric code. The
// tables are generated from Debian's iso-codes by
// tools/gen_country_iso_codes.py and are constant data for every thread.

#ifndef QV_FORMAT_BUILDERS_COUNTRYISOTABLES_H
#define QV_FORMAT_BUILDERS_COUNTRYISOTABLES_H

#include <cstdint>
#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {

inline constexpr int kCountryIsoTableSize = kMaxCountryIndex + 2;

extern const std::string_view CountryIso2Table[kCountryIsoTableSize];
extern const std::string_view CountryIso3Table[kCountryIsoTableSize];
extern const std::string_view CountryIsoNumberTable[kCountryIsoTableSize];

// The codes of `country`; the empty text outside 1 to 250.
inline std::string_view CountryIso2Code(std::int32_t country) {
  return country >= 1 && country <= kMaxCountryIndex ? CountryIso2Table[country]
                                                     : std::string_view();
}
inline std::string_view CountryIsoNumber(std::int32_t country) {
  return country >= 1 && country <= kMaxCountryIndex ? CountryIsoNumberTable[country]
                                                     : std::string_view();
}

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_COUNTRYISOTABLES_H
