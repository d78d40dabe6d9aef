// ElementCountLimits and ElementKindLimits: the most values of each element
// kind that one address of a country may hold.
//
// Both tables have 251 rows indexed by CountryIndex (row 0: no country) of 16
// bytes, one column per element kind (columns 1, 2 and 13 are not read):
//
//   0 country      3 locality       4 postal code   5 province
//   6 organisation 7 delivery svc   8 street        9 building
//  10 sub-building 11 house number 12 contact      14 department  15 function
//
// ElementCountLimits is what the scoring handlers of the combination choice
// and the free-form hint parser read; ElementKindLimits is what orders two
// equally scored combinations. The two differ in a few rows and are kept
// apart on purpose. Constant data, read by any number of threads.
#ifndef QV_PARSE_ELEMENTCOUNTLIMITS_H
#define QV_PARSE_ELEMENTCOUNTLIMITS_H

#include <array>
#include <cstdint>

#include "text/constants/CountryIndex.h"

namespace QV {

inline constexpr int kElementKindColumns = 16;
enum ElementKindColumn : int {
  kCountryColumn = 0,
  kLocalityColumn = 3,
  kPostalCodeColumn = 4,
  kProvinceColumn = 5,
  kOrganizationColumn = 6,
  kDeliveryServiceColumn = 7,
  kStreetColumn = 8,
  kBuildingColumn = 9,
  kSubBuildingColumn = 10,
  kHouseNumberColumn = 11,
  kContactColumn = 12,
  kDepartmentColumn = 14,
  kFunctionColumn = 15,
};

using ElementLimitRow = std::array<std::uint8_t, kElementKindColumns>;

extern const std::array<ElementLimitRow, kMaxCountryIndex + 1> ElementCountLimits;
extern const std::array<ElementLimitRow, kMaxCountryIndex + 1> ElementKindLimits;

// The limit of `column` for `country`; 0 for a country or column outside the
// tables.
std::uint8_t ElementCountLimitOf(std::int32_t country, std::int32_t column) noexcept;
std::uint8_t ElementKindLimitOf(std::int32_t country, std::int32_t column) noexcept;

}  // namespace QV

#endif  // QV_PARSE_ELEMENTCOUNTLIMITS_H
