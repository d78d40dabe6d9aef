// Sub-building builders of line templates: a SubBuilding entry by level in
// the variant the rules choose for it (1 name, 2 parts, 3 name and parts,
// 4 first part and name), and the sub-building combinations: pairs, all
// levels, separated lists, with a house number, the street names or a
// building.
//
// Every builder empties `out` and fills it. Absent entries drop their
// pieces; a separator item stands only after an item whose value differs.
#ifndef QV_FORMAT_BUILDERS_SUBBUILDINGBUILDERS_H
#define QV_FORMAT_BUILDERS_SUBBUILDINGBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The first SubBuilding entry at the mask in its variant; empty without one
// or for a variant outside 1-4.
void BuildSubBuildingByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                             ElementItemList& out);
// SB(u1), then `s` and SB(u2) when a sub-building at u2 exists.
void BuildSubBuildingPair(const ElementBuilderContext& context, std::uint32_t u1, std::uint32_t u2,
                          const UniString& s, ElementItemList& out);
// The pair of levels 1 and 2, " ", then SB(4) and (" ", SB(8)) as one group;
// a trailing blank is removed.
void BuildSubBuildingsAllLevels(const ElementBuilderContext& context, ElementItemList& out);
// SB(1), SB(2), SB(4); `s` before a piece only when an entry of a lower
// level exists. A trailing separator stays.
void BuildSubBuildingsSeparated(const ElementBuilderContext& context, const UniString& s,
                                ElementItemList& out);
// SB(1), SB(2), then the building at mask 4, separated as above.
void BuildSubBuildingPairThenThirdBuilding(const ElementBuilderContext& context, const UniString& s,
                                           ElementItemList& out);
// The spaced house number of the level-1 street (when it has parts) and `s`,
// then SB(u); a trailing blank, then a trailing `s`, are removed.
void BuildStreetNumberThenSubBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                      const UniString& s, ElementItemList& out);
// The streets of levels 1 and 2 with `s`, `s`, then SB(1) and (" ", SB(2))
// as one group; a trailing blank is removed.
void BuildStreetPairThenSubBuildings(const ElementBuilderContext& context, const UniString& s,
                                     ElementItemList& out);
// The street at n named by its layout, " " and its house number, " " and
// SB(u1), then `s` and the parts of the sub-building at u2. A trailing
// separator stays.
void BuildStreetNameNumberSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                       std::uint32_t u1, std::uint32_t u2, const UniString& s,
                                       ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_SUBBUILDINGBUILDERS_H
