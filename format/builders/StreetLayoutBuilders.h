// Street layouts and street combinations: the street name, its house number
// and list 9 of the Street entry in a country's order and separators.
//
// BuildStreetByLayout writes a Street entry in the layout the format rules
// chose for it:
//   1 name                     7 name "-" number          13 name ", " list 9
//   2 name " " number          8 number "-" name          14 name list 9 ", " number
//   3 number " " name          9 name " " list 9          15 number, name ", " list 9
//   4 name ", " number        10 name list 9 " " number   16 name number ", " list 9
//   5 number ", " name        11 number, name " " list 9  17 name and number, no joint
//   6 name " " number, when the record's first street has a number
// Layout 0 and layouts above 17 give an empty list. The house number is the
// compact form when the entry's part 0 asks for it.
//
// The combination builders write the fixed street combinations that element
// codes name directly, for the entries found at level masks; they always use
// the spaced house number.
//
// Every builder empties `out` and fills it; an absent entry leaves it empty.
// Separators stand only between two non-empty pieces.

#ifndef QV_FORMAT_BUILDERS_STREETLAYOUTBUILDERS_H
#define QV_FORMAT_BUILDERS_STREETLAYOUTBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// Name-and-number builders of a Street entry, with the separator S.
void BuildStreetNameThenNumber(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out);
void BuildStreetNameThenNumberIfAny(const ElementBuilderContext& context, std::uint64_t entry,
                                    const UniString& separator, ElementItemList& out);
void BuildNumberThenStreetName(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out);
void BuildNumberThenStreetNameAndList9(const ElementBuilderContext& context, std::uint64_t entry,
                                       const UniString& separator, ElementItemList& out);
void BuildStreetNameList9ThenNumber(const ElementBuilderContext& context, std::uint64_t entry,
                                    const UniString& separator, ElementItemList& out);
void BuildStreetNameNumberList9(const ElementBuilderContext& context, std::uint64_t entry,
                                const UniString& separator, ElementItemList& out);

void BuildStreetByLayout(const ElementBuilderContext& context, std::uint64_t entry,
                         std::uint64_t layout, ElementItemList& out);

// The street names at m1 and m2 with a blank between them.
void BuildStreetPairNames(const ElementBuilderContext& context, std::uint32_t m1, std::uint32_t m2,
                          ElementItemList& out);
// The house number of the street at m1, a blank, the name of the street at
// m2; empty without a street at m2.
void BuildNumberAndStreetName(const ElementBuilderContext& context, std::uint32_t m1,
                              std::uint32_t m2, ElementItemList& out);
// The parts of the sub-building at m1, S, the house number of the street at
// m2, a blank, the street name; empty without a sub-building at m1.
void BuildSubBuildingNumberStreet(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out);
// The house number of the street at m2, S, the parts of the sub-building at
// m1, a blank, the street name; empty without a sub-building at m1.
void BuildNumberSubBuildingStreet(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out);

// A street "named by layout" is written by BuildStreetNameByVariant with the
// layout the context's rules choose for the Street entry.
//
// The street at m1 named by layout, a blank, its house number, S, the parts
// of the sub-building at m2; empty without a street at m1.
void BuildStreetNumberSubBuilding(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out);
// The street at m1 named by layout, a blank, the parts of the building at
// m2, S, the street's house number; empty without a street at m1.
void BuildStreetBuildingNumber(const ElementBuilderContext& context, std::uint32_t m1,
                               std::uint32_t m2, const UniString& separator,
                               ElementItemList& out);
// The street at m0 named by layout, a blank, then the non-empty groups its
// house number and the parts of the sub-buildings at m1, m2, 0x4 and 0x8,
// S between every two; empty without a street at m0.
void BuildStreetNumberSubBuildings(const ElementBuilderContext& context, std::uint32_t m0,
                                   std::uint32_t m1, std::uint32_t m2, const UniString& separator,
                                   ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_STREETLAYOUTBUILDERS_H
