// House numbers and part sub-entry texts.
//
// Street, Building, SubBuilding and DeliveryService entries carry part
// sub-entries of five lists each; a part is written as its lists 2, 0, 3
// and 1 in this order. For a street, list 4 of part 0 belongs to the number
// as a whole and is written once, after the parts (before them in Bahrain
// and in the "all" form). The results are word items of kind 18.
//
//   BuildStreetNumber          parts with blanks: "12 A", "NO 12", "12 14"
//   BuildStreetNumberCompact   parts without blanks: "12A", "1214"
//   BuildStreetNumberAll       list 4 of part 0 first: "X 12"
//   Building/SubBuilding/DeliveryService parts: the lists without blanks
//
// Every builder empties `out` and fills it; an entry of 255 or an entry
// without parts leaves it empty. Nothing is written to the record.

#ifndef QV_FORMAT_BUILDERS_HOUSENUMBERBUILDERS_H
#define QV_FORMAT_BUILDERS_HOUSENUMBERBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

void BuildStreetNumber(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out);
void BuildStreetNumberCompact(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out);
void BuildStreetNumberAll(const ElementBuilderContext& context, std::uint64_t entry,
                          ElementItemList& out);
void BuildBuildingParts(const ElementBuilderContext& context, std::uint64_t entry,
                        ElementItemList& out);
void BuildSubBuildingParts(const ElementBuilderContext& context, std::uint64_t entry,
                           ElementItemList& out);
void BuildDeliveryServiceParts(const ElementBuilderContext& context, std::uint64_t entry,
                               ElementItemList& out);
// Variant 1 BuildStreetNumber, 2 BuildStreetNumberAll, 3 the compact form;
// any other value an empty list.
void BuildStreetNumberVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out);
// The house number of a Street entry: compact when bit 0x4 of the attribute
// of its part 0 asks for it, else BuildStreetNumber.
void BuildStreetHouseNumber(const ElementBuilderContext& context, std::uint64_t entry,
                            ElementItemList& out);
// BuildStreetHouseNumber of the Street entry of the level mask.
void BuildStreetNumberByLevel(const ElementBuilderContext& context, std::uint32_t levelMask,
                              ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_HOUSENUMBERBUILDERS_H
