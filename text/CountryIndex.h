// CountryIndex: the country numbers of the system and their ISO 3166-1
// alpha-3 codes.
//
// A CountryIndex is an integer from 1 to 250 naming a country; 0 means no
// country. 1 to 235 follow the alphabetical order of their codes (1 ABW to
// 235 YEM); 236 to 239 are SCG, ZAF, ZMB and ZWE, and 240 to 250 the codes
// added later (ALA, BES, CSK, CUW, MNE, NTZ, SRB, SSD, SUN, SXM, YUG). Tables
// per country have 251 entries indexed by it, entry 0 standing for no country.
//
// The code table is constant-initialised plain data and the lookups keep no
// state: everything here may be used from any static initialiser and by any
// number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QV {

inline constexpr std::int32_t kNoCountryIndex = 0;
inline constexpr std::int32_t kMaxCountryIndex = 250;

// The alpha-3 code of each CountryIndex 0 to 250; entry 0 is the empty text.
extern const std::string_view CountryAlpha3Codes[kMaxCountryIndex + 1];

// The alpha-3 code of `index`; the empty text for kNoCountryIndex and for any
// value outside 1 to 250.
std::string_view CountryAlpha3Code(std::int32_t index) noexcept;

// The CountryIndex of an alpha-3 code given as three upper-case ASCII letters;
// kNoCountryIndex for a code not in the table and for any other text (lower
// case, other lengths, the empty text).
std::int32_t CountryIndexFromAlpha3(std::string_view code) noexcept;

}  // namespace QV
