// Building builders of line templates: a Building entry by level in the
// variant the rules choose for it (1 name, 2 parts, 3 name and parts,
// 4 first part and name), and the building-led combinations with
// sub-buildings, a street, a house number, a delivery service or a locality.
//
// Every builder empties `out` and fills it. Absent entries drop their
// pieces; a separator item stands only after an item whose value differs.
// Where a builder says "a trailing separator stays", the list can end with
// one when the last piece is empty.
#ifndef QV_FORMAT_BUILDERS_BUILDINGBUILDERS_H
#define QV_FORMAT_BUILDERS_BUILDINGBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The first Building entry at the mask in its variant; empty without one or
// for a variant outside 1-4.
void BuildBuildingByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                          ElementItemList& out);
// B(n), then " " and B(m) when a building at m exists.
void BuildBuildingPair(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                       ElementItemList& out);
// B(1), " " B(2) when it exists, " ", the pair of masks 4 and 8; a trailing
// separator stays.
void BuildBuildingsAllLevels(const ElementBuilderContext& context, ElementItemList& out);
// SB(u), then `s` and B(n) when a building at n exists.
void BuildSubBuildingThenBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                  std::uint32_t n, const UniString& s, ElementItemList& out);
// SB(u1), " " SB(u2) when it exists, `s`, B(n); a trailing `s` is removed.
void BuildSubBuildingPairThenBuilding(const ElementBuilderContext& context, std::uint32_t u1,
                                      std::uint32_t u2, std::uint32_t n, const UniString& s,
                                      ElementItemList& out);
// BuildSubBuildingThenBuilding, then " " and the localities of levels 2 and
// 3 (masks 2, 4) that exist; a trailing separator stays.
void BuildSubBuildingThenBuildingThenLocalities(const ElementBuilderContext& context,
                                                std::uint32_t u, std::uint32_t n,
                                                const UniString& s, ElementItemList& out);
// The street at n in its layout; then `s` and B(m) only when the street gave
// items and the building is not empty.
void BuildStreetThenBuilding(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                             const UniString& s, ElementItemList& out);
// B(n), then `s` and the delivery service at d when it exists; a trailing
// blank is removed.
void BuildBuildingThenDeliveryService(const ElementBuilderContext& context, std::uint32_t n,
                                      std::uint32_t d, const UniString& s, ElementItemList& out);
// Empty without a building at n; else B(n), " ", SB(1); a trailing
// separator stays.
void BuildBuildingThenSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                  ElementItemList& out);
// B(n), `s`, then SB(1) and (`s`, SB(2)) as one group; a trailing separator
// stays.
void BuildBuildingThenSubBuildingPair(const ElementBuilderContext& context, std::uint32_t n,
                                      const UniString& s, ElementItemList& out);
// B(n), then SB(1), SB(2) and SB(4), `s` between non-empty pieces.
void BuildBuildingWithSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                   const UniString& s, ElementItemList& out);
// B(n), " ", the locality at m; a trailing separator stays.
void BuildBuildingThenLocality(const ElementBuilderContext& context, std::uint32_t n,
                               std::uint32_t m, ElementItemList& out);
// The house number of the street at n, then " " and B(1) when a level-1
// building exists.
void BuildStreetNumberThenBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                   ElementItemList& out);
// The parts of the sub-building at u, then " " and B(n) when it exists; a
// trailing separator stays.
void BuildSubBuildingPartsThenBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                       std::uint32_t n, ElementItemList& out);
// B(1), B(2), SB(1), SB(2), SB(4), `s` between non-empty pieces.
void BuildBuildingsAndSubBuildings(const ElementBuilderContext& context, const UniString& s,
                                   ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_BUILDINGBUILDERS_H
