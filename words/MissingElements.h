// Missing-element check: which elements an address of a country lacks.
//
// An address is complete when it holds every element of one of its country's
// allowed combinations. The callers describe the elements present as a bit
// set (their own present-element bits: 0x01, 0x02, 0x04, ... as the tables
// below use them); the answer is 0 when one combination is complete, else the
// union of what each combination lacks.
//
// Three requirement tables exist: table 0 (the general parser's combination
// scoring) and tables 1 and 2 (the candidate checks of the country
// processors). Every country has one row number, the same in every table.
//
// Everything here is constant data and pure functions: safe from any thread.
#pragma once

#include <cstdint>

namespace QV {

// The row of `country` (a CountryIndex) in the requirement tables. Indexes
// outside 1..249, YUG (250) among them, take row 0: no requirement.
std::uint8_t MissingElementRow(std::int32_t country) noexcept;

// The elements missing from `present` under the country's own row of table
// `table` (0 selects table 0, any other number a table of ten-byte rows: 1 or
// 2). A present set of 255 is always complete.
std::uint32_t FindMissingElementsByCountry(std::int32_t country, std::int32_t table,
                                           std::uint32_t present) noexcept;

// As FindMissingElementsByCountry, with the row given by the caller (the
// country's row, kept by a country processor; rows outside 0..11 count as 0)
// and with the per-country rules that decide before the table is read.
std::uint32_t FindMissingElements(std::int32_t country, std::int32_t table,
                                  std::uint32_t present, std::int32_t row) noexcept;

}  // namespace QV
