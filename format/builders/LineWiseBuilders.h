// Line-wise builders: a whole street-side group written in one go.
//
// The record-separated forms write the streets, the house number, the
// buildings and the sub-buildings in record order, joined by the separator
// texts recorded in the AddressRecord's sixteen slots (for addresses written
// largest unit first); a slot never set adds nothing. The marker forms write
// unit numbers, house numbers and buildings with "#", "-" or a given
// separator between them.
//
// Every builder empties `out` and fills it; absent entries drop their
// pieces.
#ifndef QV_FORMAT_BUILDERS_LINEWISEBUILDERS_H
#define QV_FORMAT_BUILDERS_LINEWISEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// Which groups a record-separated chain wrote.
struct RecordGroupFlags {
  bool street1 = false;      // the level-1 street gave items
  bool street2 = false;      // a level-2 street name was added
  bool number = false;       // the level-1 street had a house number
  bool building = false;     // a Building entry was found
  bool subBuilding = false;  // a SubBuilding entry was found
};

// Level-1 street name, level-2 street name (after slot 0), the level-1 house
// number (after slot 4 or 1), the buildings of levels 1-6 with their parts
// (after slot 7, 5 or 2), the sub-buildings of levels 1-6 with their parts
// (after slot 9, 8, 6 or 3). `flags` may be null.
void BuildRecordSeparatedGroups(const ElementBuilderContext& context, RecordGroupFlags* flags,
                                ElementItemList& out);
// The postal code, province and localities of BuildPostalProvinceLocalities
// (without the level-4 locality when `withoutLevel4`), then the record-order
// chain (BuildRecordSeparatedChain when `withoutLevel4`, else the groups)
// after the separator recorded in slot 10, 11, 12, 13 or 14 for its first
// group present (street 1, street 2, number, building, sub-building).
void BuildAreaThenRecordSeparatedGroups(const ElementBuilderContext& context, bool withoutLevel4,
                                        ElementItemList& out);
// "#", the parts of the sub-building at `unitMask`, then " " and the
// building at `buildingMask` in its variant; without the sub-building only
// " " and the building (the blank item standing first).
void BuildHashSubBuildingPartsThenBuilding(const ElementBuilderContext& context,
                                           std::uint32_t buildingMask, std::uint32_t unitMask,
                                           ElementItemList& out);
// With sub-buildings of levels 1 and 2: "#", the parts of the first, "-",
// the parts of the second, then the level-1 and level-2 buildings after
// blanks; otherwise the single form for the level-1 (else level-2)
// sub-building.
void BuildHashSubBuildingPartsPairThenBuildings(const ElementBuilderContext& context,
                                                ElementItemList& out);
// Level-1 street name, " " level-2 street name, "-" the level-1 house number
// (only with a level-2 street), then " " and the level-1 building with its
// sub-buildings.
void BuildStreetNamesNumberThenBuilding(const ElementBuilderContext& context, ElementItemList& out);
// Street at n required: its name by layout, " ", its house number, `s` and
// the parts of the sub-building at u, then " " and the level-2 sub-building.
void BuildStreetNumberSlashSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                       std::uint32_t u, const UniString& s, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_LINEWISEBUILDERS_H
