// CountryElementTable: which address elements a country's addresses can
// carry at all, as the hint parser's scanners and rules ask it.
//
//     if (CountryHasElement(D_BLDG, Country::kHKG)) ...   // true
//
// Constant data and a pure function; safe from any thread.
#ifndef QV_HINTS_COUNTRYELEMENTTABLE_H
#define QV_HINTS_COUNTRYELEMENTTABLE_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

// Rows of the table: CountryIndex 0 to 249.
inline constexpr std::int32_t kCountryElementRows = 250;

// The column of an element mask: R_ORG 0, R_DEP 1, R_CNT 2, R_FCT 3,
// D_SBLDG 4, D_BLDG 5, D_ST 6, D_NR 7, D_DS 8, C_PC 9, one locality level
// (C_LO6 .. C_LO1) or all of them (0xFC) 10, one province level (C_PV1 ..
// C_PV3) or all of them (0x700) 11, C_CO 12; -1 for any other mask.
std::int32_t CountryElementColumn(ElementHintMask mask) noexcept;

// Whether the country's addresses have the element the mask selects; false
// for a mask without a column and for a country outside 0 to 249.
bool CountryHasElement(ElementHintMask mask, std::int32_t country) noexcept;

}  // namespace QV

#endif  // QV_HINTS_COUNTRYELEMENTTABLE_H
