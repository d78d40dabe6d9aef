// PostalCodeMaskTable: the postal-code mask text of every country, and
// PostalCodePrefixTable: the text some countries write in front of a postal
// code on the locality line.
//
// Both tables have 251 entries indexed by CountryIndex (entry 0, no country,
// is the empty text). A mask text is the input of FormatMask; countries
// without a format of their own carry kNeutralPostalCodeMask, which inserts
// and reorders nothing. The tables are constant data, read by any number of
// threads; the look-ups keep no state.

#ifndef QV_FORMAT_MASKS_POSTALCODEMASKTABLE_H
#define QV_FORMAT_MASKS_POSTALCODEMASKTABLE_H

#include <cstdint>
#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {

// The mask of every country without a postal-code format of its own.
inline constexpr std::string_view kNeutralPostalCodeMask = "/>#.:9/";
// The mask a builder context starts with before it knows a country; its
// two-digit count is not part of the grammar, so the mask is malformed and
// shapes nothing.
inline constexpr std::string_view kUnsetPostalCodeMask = "/>#d:10/";

extern const std::string_view PostalCodeMaskTable[kMaxCountryIndex + 1];
extern const std::string_view PostalCodePrefixTable[kMaxCountryIndex + 1];

// The mask text of `country`; kNeutralPostalCodeMask for any value outside
// 1 to 250.
std::string_view PostalCodeMaskOf(std::int32_t country) noexcept;
// The postal-code prefix of `country`; the empty text for most countries and
// for any value outside 1 to 250.
std::string_view PostalCodePrefixOf(std::int32_t country) noexcept;

}  // namespace QV

#endif  // QV_FORMAT_MASKS_POSTALCODEMASKTABLE_H
