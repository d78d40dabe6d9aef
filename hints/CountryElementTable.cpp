/*
 * Answers from a constant table, built at compile time, which elements a country's addresses can
 * have. The mask is turned into a column, the country index picks the row, and the flag where they
 * meet is the answer. Rows start as the default, and two countries then get their own.
 */
#include "hints/CountryElementTable.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr int kColumns = 13;

struct ElementRow {
  std::uint8_t flags[kColumns];
};

//                                 ORG DEP CNT FCT SBLDG BLDG ST NR DS PC LO PV CO
constexpr ElementRow kDefaultRow{{0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0}};
constexpr ElementRow kDenmarkRow{{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}};
constexpr ElementRow kHongKongRow{{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}};

struct ElementTable {
  ElementRow rows[kCountryElementRows];
};

constexpr ElementTable MakeTable() {
  ElementTable t{};
  for (ElementRow& r : t.rows) r = kDefaultRow;
  // These two rows must follow the fill, which would overwrite them. Denmark differs from the
  // default only in column 4, Hong Kong only in column 5.
  t.rows[Country::kDNK] = kDenmarkRow;
  t.rows[Country::kHKG] = kHongKongRow;
  return t;
}

constexpr ElementTable kTable = MakeTable();

}  // namespace

std::int32_t CountryElementColumn(ElementHintMask mask) noexcept {
  switch (mask) {
    case R_ORG: return 0;
    case R_DEP: return 1;
    case R_CNT: return 2;
    case R_FCT: return 3;
    case D_SBLDG: return 4;
    case D_BLDG: return 5;
    case D_ST: return 6;
    case D_NR: return 7;
    case D_DS: return 8;
    case C_PC: return 9;
    case C_LO6: case C_LO5: case C_LO4: case C_LO3: case C_LO2: case C_LO1: case KIND_LOCALITY:
      return 10;
    case C_PV1: case C_PV2: case C_PV3: case KIND_PROVINCE:
      return 11;
    case C_CO: return 12;
    default: return -1;
  }
}

bool CountryHasElement(ElementHintMask mask, std::int32_t country) noexcept {
  const std::int32_t column = CountryElementColumn(mask);
  // An unknown mask gives column -1, so this check must come before the lookup.
  if (column < 0 || country < 0 || country >= kCountryElementRows) return false;
  return kTable.rows[country].flags[column] != 0;
}

}  // namespace QV
