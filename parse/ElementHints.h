// ElementHints: the 32-bit element hint word of the general parser.
//
// One bit per kind of address element that a piece of input may be. The same
// word is the hint word of a token range, the hint and owner masks of a parse
// value, and the kind mask that names a value kind and its grammar.
//
//     if (hints & (D_NR | C_PC)) ...   // a house number or a postal code
//     UniString text;
//     FormatHintBits(text, D_ST | D_SDI);   // "D_ST D_SDI "
//
// Constants and a pure formatting function; safe to use from every thread.
#ifndef QV_PARSE_ELEMENTHINTS_H
#define QV_PARSE_ELEMENTHINTS_H

#include <cstdint>

namespace QV {

class UniString;

using ElementHintMask = std::uint32_t;

enum ElementHint : std::uint32_t {
  X_NONE = 0,
  C_CO = 0x1,              // country (name)
  C_ISO = 0x2,             // country (code)
  C_LO6 = 0x4,             // locality level 6
  C_LO5 = 0x8,             // locality level 5
  C_LO4 = 0x10,            // locality level 4
  C_LO3 = 0x20,            // locality level 3
  C_LO2 = 0x40,            // dependent locality
  C_LO1 = 0x80,            // locality
  C_PV1 = 0x100,           // province level 1
  C_PV2 = 0x200,           // province level 2
  C_PV3 = 0x400,           // province level 3
  C_PC = 0x800,            // postal code
  D_DS = 0x1000,           // delivery service
  D_BLDG = 0x2000,         // building
  D_SBLDG = 0x4000,        // sub-building
  D_ST = 0x8000,           // street
  D_NR = 0x10000,          // house number
  R_ORG = 0x20000,         // organisation
  R_DEP = 0x40000,         // department
  R_CNT = 0x80000,         // contact
  X_RES = 0x100000,        // residue
  C_CSLL = 0x200000,       // country-specific locality line (the whole last line)
  R_FCT = 0x400000,        // function of a recipient
  D_SDI = 0x1000000,       // delivery-address hint of street values
  X_NOHINT = 0x20000000,   // marker: no hint
  X_JOINED = 0x40000000,   // marker: joined
  X_LINEBREAK = 0x80000000u,  // marker: line break
};

// The locality masks, level 1 (the locality) to level 6.
inline constexpr ElementHintMask kLocalityLevelMasks[6] = {C_LO1, C_LO2, C_LO3, C_LO4, C_LO5, C_LO6};

// The kind masks: each value kind, its grammar and its list are named by the
// mask of its element.
enum ElementKindMask : std::uint32_t {
  KIND_COUNTRY = C_CO | C_ISO,
  KIND_LOCALITY = C_LO6 | C_LO5 | C_LO4 | C_LO3 | C_LO2 | C_LO1,
  KIND_POSTAL_CODE = C_PC,
  KIND_PROVINCE = C_PV1 | C_PV2 | C_PV3,
  KIND_STREET = D_ST,
  KIND_HOUSE_NUMBER = D_NR,
  KIND_BUILDING = D_BLDG,
  KIND_SUB_BUILDING = D_SBLDG,
  KIND_DELIVERY_SERVICE = D_DS,
  KIND_ORGANIZATION = R_ORG,
  KIND_DEPARTMENT = R_DEP,
  KIND_CONTACT = R_CNT,
  KIND_FUNCTION = R_FCT,
  KIND_RESIDUE = X_RES,
  KIND_LOCALITY_LINE = C_CSLL,
};

// The sub-grammars, numbered as the grammar runtime numbers them.
enum SubGrammar : std::int32_t {
  BuildingGrammar = 0,
  CountryGrammar = 1,
  ContactGrammar = 2,
  LocalityLineGrammar = 3,
  DeliveryServiceGrammar = 4,
  DepartmentGrammar = 5,
  FunctionGrammar = 6,
  StreetGrammar = 7,
  SubBuildingGrammar = 8,
  LocalityGrammar = 9,
  HouseNumberGrammar = 10,
  OrganizationGrammar = 11,
  PostalCodeGrammar = 12,
  ProvinceGrammar = 13,
  ResidueGrammar = 14,
};

// Appends the printed names of the set bits of `mask` to `text`, each name
// followed by a blank, and returns `text`. 0 prints "X_NONE "; C_CO with
// C_ISO prints "C_CNTR "; unnamed bits print nothing. The order of the names
// is fixed and differs from the order of the bit values (D_SDI follows D_ST,
// R_FCT precedes X_RES, X_LINEBREAK precedes X_JOINED). Diagnostic only.
UniString& FormatHintBits(UniString& text, ElementHintMask mask);

}  // namespace QV

#endif  // QV_PARSE_ELEMENTHINTS_H
