/*
 * Holds three constant records and picks one by country index. Order, fill lists and group masks
 * are separate arrays of a record, and entries not written out are zero, which ends a list shorter
 * than its array. The records share the fill lists through macros, except for CHE, which has
 * shorter ones.
 */
#include "parse/grammars/finishing/ElementOrderTable.h"

#include "parse/ElementHints.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The record fields are signed, and brace initialisation would reject an unsigned constant above
// 0x7fffffff without this cast.
constexpr std::int32_t H(std::uint32_t hint) { return static_cast<std::int32_t>(hint); }
constexpr std::uint32_t kUnnamedHint = 0x800000;

// The fill list shared by IND and the default record.
#define QV_FILL_ORDER                                                                          \
  {H(C_CO | C_ISO), H(C_PV1), H(C_PC), H(C_LO1), H(C_LO2), H(C_LO3), H(D_ST), H(C_LO2),       \
   H(D_BLDG), H(D_BLDG), H(D_SBLDG), H(D_SBLDG), H(D_DS), H(D_SBLDG), H(R_ORG), H(R_CNT)}
// Kinds and permissions run parallel to the fill order, so all three must change together. Entry 2
// is C_PC with kind 2 and permission 1: it may fill a line that holds a token with digits.
#define QV_FILL_KINDS {1, 1, 2, 1, 1, 1, 3, 1, 3, 3, 3, 3, 3, 3, 3, 1}
#define QV_FILL_ALLOWED {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1}

// The order uses all 41 places, so no 0 ends it and a reader must stop at kOrderLength; one more
// entry would not compile. A hint may occur several times, as D_NR does before and after D_ST, so
// that either sequence fits. The first two group masks, 0x80000 and 0x20000, are one group,
// 0xa0000, in the other records.
constexpr ElementOrderRecord kIndia = {
    {H(R_CNT), H(R_ORG), H(R_CNT), H(kUnnamedHint), H(D_SBLDG), H(D_SBLDG), H(D_DS), H(C_LO2),
     H(D_DS), H(D_BLDG), H(D_SBLDG), H(D_ST), H(D_BLDG), H(D_SBLDG), H(D_SDI), H(D_NR),
     H(D_ST), H(D_NR), H(D_ST), H(D_SBLDG), H(D_SDI), H(D_DS), H(C_LO6), H(C_LO5),
     H(C_LO4), H(C_LO3), H(D_DS), H(C_PC), H(C_LO2), H(D_DS), H(D_SDI), H(C_LO1),
     H(C_PV3), H(C_PV2), H(C_LO1), H(C_ISO), H(C_PC), H(C_LO1), H(C_PV1), H(C_ISO),
     H(C_CO)},
    QV_FILL_ORDER,
    QV_FILL_KINDS,
    QV_FILL_ALLOWED,
    {0x80000, 0x20000, 0x6000, 0x4000, 0x101e000, 0x8700, 0x180fc, 0x10fc, 4, 8, 0x10, 0x20,
     0x840, 0x400, 0x200, 0x980, 3},
};

constexpr ElementOrderRecord kDefault = {
    {H(R_ORG), H(R_CNT), H(kUnnamedHint), H(D_SBLDG), H(D_SBLDG), H(D_DS), H(C_LO2), H(D_DS),
     H(D_BLDG), H(D_SBLDG), H(D_BLDG), H(D_SBLDG), H(D_SDI), H(D_NR), H(D_ST), H(D_NR),
     H(D_ST), H(D_SBLDG), H(D_SDI), H(D_DS), H(C_LO6), H(C_LO5), H(C_LO4), H(C_LO3),
     H(D_DS), H(C_LO2), H(D_DS), H(D_SDI), H(C_LO1), H(C_PV3), H(C_PV2), H(C_LO1),
     H(C_ISO), H(C_PC), H(C_LO1), H(C_PV1), H(C_ISO), H(C_CO)},
    QV_FILL_ORDER,
    QV_FILL_KINDS,
    QV_FILL_ALLOWED,
    {0xa0000, 0x6000, 0x4000, 0x101e000, 0x8700, 0x180fc, 0x10fc, 4, 8, 0x10, 0x20, 0x40, 0x400,
     0x200, 0x980, 3},
};

// Ten fill entries in place of sixteen; entries 6 and 7, D_SBLDG and D_DS, are listed but may not
// fill a line.
constexpr ElementOrderRecord kSwitzerland = {
    {H(R_ORG), H(R_CNT), H(D_SBLDG), H(D_DS), H(D_BLDG), H(D_SBLDG), H(D_SDI), H(D_NR), H(D_ST),
     H(D_NR), H(D_DS), H(C_PV1), H(C_LO1), H(C_ISO), H(C_PC), H(C_LO1), H(C_PV1), H(C_ISO),
     H(C_CO)},
    {H(C_CO | C_ISO), H(C_PV1), H(C_PC), H(C_LO1), H(D_ST), H(D_BLDG), H(D_SBLDG), H(D_DS),
     H(R_ORG), H(R_CNT)},
    {1, 1, 2, 1, 3, 3, 3, 3, 3, 1},
    {0, 1, 1, 1, 1, 1, 0, 0, 1, 1},
    {0xa0000, 0x6000, 0x4000, 0x1e000, 0x980, 3},
};

#undef QV_FILL_ORDER
#undef QV_FILL_KINDS
#undef QV_FILL_ALLOWED

}  // namespace

const ElementOrderRecord& ElementOrderTable(std::int32_t country) {
  if (country == Country::kIND) return kIndia;
  if (country == Country::kCHE) return kSwitzerland;
  return kDefault;
}

}  // namespace QV
