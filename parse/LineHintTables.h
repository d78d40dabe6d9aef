// LineHintTables: the per-country facts the line hint inference reads.
//
// - RepeatableLocalityFlags: 1 where a locality name may stand on several
//   lines of one address (a line's C_LO1 then does not count as used).
// - DeliveryLineLocalityFlags: 1 where a delivery line may also hold the
//   locality (HUN).
// - PostalCodeLengths: the shortest and longest postal code in characters,
//   {0, 0} where the country has none or none is known.
//
// Every table has 251 entries indexed by CountryIndex (0: no country).
// Constant data, read by any number of threads.
#ifndef QV_PARSE_LINEHINTTABLES_H
#define QV_PARSE_LINEHINTTABLES_H

#include <array>
#include <cstdint>

#include "text/constants/CountryIndex.h"

namespace QV {

struct PostalCodeLengthWindow {
  std::uint64_t shortest;
  std::uint64_t longest;
};

extern const std::array<std::uint8_t, kMaxCountryIndex + 1> RepeatableLocalityFlags;
extern const std::array<std::uint8_t, kMaxCountryIndex + 1> DeliveryLineLocalityFlags;
extern const std::array<PostalCodeLengthWindow, kMaxCountryIndex + 1> PostalCodeLengths;

// The window of `country`; {0, 0} outside 0 to 250.
PostalCodeLengthWindow PostalCodeLengthsOf(std::int32_t country) noexcept;

}  // namespace QV

#endif  // QV_PARSE_LINEHINTTABLES_H
