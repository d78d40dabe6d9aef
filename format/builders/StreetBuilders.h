// Street builders of line templates: a Street entry by level in the layout
// the rules choose for it (StreetLayoutBuilders.h), alone, in pairs, with the
// marker-level streets (masks 0x4000 and 0x8000), or next to localities,
// buildings, sub-buildings, delivery services and unit numbers.
//
// Pieces: S(n) the street at mask n in its layout, B/SB the building and
// sub-building by level (BuildingBuilders.h, SubBuildingBuilders.h), Lv the
// locality by level (LocalityTemplateBuilders.h), DS the delivery service by
// level (DeliveryServiceLineBuilders.h). A separator item stands only after
// an item whose value differs; "required" means the whole list is empty
// without that street; where a trailing separator "stays", the list can end
// with one when the last piece is empty.
//
// Every builder empties `out` and fills it.
#ifndef QV_FORMAT_BUILDERS_STREETBUILDERS_H
#define QV_FORMAT_BUILDERS_STREETBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// S(n): the first Street entry at the mask in its layout; empty without one.
void BuildStreetLayoutByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out);
// S(1) s S(2), no trailing s.
void BuildStreetPair(const ElementBuilderContext& context, const UniString& s,
                     ElementItemList& out);
// S(4) s S(2), no trailing s.
void BuildThirdAndSecondStreet(const ElementBuilderContext& context, const UniString& s,
                               ElementItemList& out);
// With a level-2 street: the level-1 street name, s, the level-2 name and
// its number (if any); without one: the level-1 name, " ", its number.
void BuildStreetNameNumberPair(const ElementBuilderContext& context, const UniString& s,
                               ElementItemList& out);
// SB(n) " " S(1), no trailing blank.
void BuildSubBuildingThenStreet(const ElementBuilderContext& context, std::uint32_t n,
                                ElementItemList& out);
// S(n) required, " ", SB(1) (SB(0x8000) for the marker form), no trailing
// blank.
void BuildStreetThenSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                ElementItemList& out);
void BuildStreetThenMarkerSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                      ElementItemList& out);
// S(n) required, then SB(1) and SB(2) (and SB(4), SB(8) for the plural
// form), blanks between non-empty pieces.
void BuildStreetThenSubBuildingPair(const ElementBuilderContext& context, std::uint32_t n,
                                    ElementItemList& out);
void BuildStreetThenSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                 ElementItemList& out);
// S(n), then `s` and the sub-buildings of levels 1-3 joined by blanks (when
// there are any).
void BuildStreetThenSubBuildingList(const ElementBuilderContext& context, std::uint32_t n,
                                    const UniString& s, ElementItemList& out);
// S(n), then `s` and the piece for each of SB(1), SB(2), SB(4) whose entry
// exists; a trailing separator stays.
void BuildStreetThenSubBuildingsSeparated(const ElementBuilderContext& context, std::uint32_t n,
                                          const UniString& s, ElementItemList& out);
// S(n) s (S(2) s) the building at m with its sub-buildings joined by s; a
// trailing separator stays.
void BuildStreetThenBuildingWithSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                             std::uint32_t m, const UniString& s,
                                             ElementItemList& out);
void BuildStreetPairThenBuildingWithSubBuildings(const ElementBuilderContext& context,
                                                 std::uint32_t n, std::uint32_t m,
                                                 const UniString& s, ElementItemList& out);
// S(n), then s and the building at m with its sub-buildings joined by
// blanks; a trailing blank is removed, a trailing s other than a blank
// stays.
void BuildStreetThenBuildingGroup(const ElementBuilderContext& context, std::uint32_t n,
                                  std::uint32_t m, const UniString& s, ElementItemList& out);
// S(n) (or S(1) s S(2) s), then s and the buildings and sub-buildings of
// BuildBuildingsAndSubBuildings; the single form keeps a trailing
// separator, the pair form removes a trailing blank.
void BuildStreetThenBuildingsAndSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                             const UniString& s, ElementItemList& out);
void BuildStreetPairThenBuildingsAndSubBuildings(const ElementBuilderContext& context,
                                                 const UniString& s, ElementItemList& out);
// S(n) s Lv(m), no trailing s.
void BuildStreetThenLocality(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                             const UniString& s, ElementItemList& out);
// S(n), then s and Lv(2), s and Lv(4) for the localities that exist; a
// trailing separator stays.
void BuildStreetThenDependentLocalities(const ElementBuilderContext& context, std::uint32_t n,
                                        const UniString& s, ElementItemList& out);
// S(0x4000) s S(0x8000) (s S(n)), no trailing s.
void BuildMarkerStreets(const ElementBuilderContext& context, const UniString& s,
                        ElementItemList& out);
void BuildMarkerStreetsThenStreet(const ElementBuilderContext& context, std::uint32_t n,
                                  const UniString& s, ElementItemList& out);
// Lv(0x80) s S(1), then the level-1 building (after s), the level-1
// sub-building (after s only without that building) and the level-2
// sub-building (after s only when one of the two is missing), each in its
// variant; no trailing s.
void BuildLocalityStreetBuildingSubBuildings(const ElementBuilderContext& context,
                                             const UniString& s, ElementItemList& out);

// ---- Streets with a delivery service or unit numbers in front
// Empty without both; the delivery service at d, then s and S(n).
void BuildDeliveryServiceThenStreet(const ElementBuilderContext& context, std::uint32_t d,
                                    std::uint32_t n, const UniString& s, ElementItemList& out);
// S(n), then s and the delivery service at d when it exists.
void BuildStreetThenDeliveryService(const ElementBuilderContext& context, std::uint32_t n,
                                    std::uint32_t d, const UniString& s, ElementItemList& out);
// The delivery services at d1 and d2 joined by " ", s, S(n); a trailing
// separator stays.
void BuildDeliveryServicePairThenStreet(const ElementBuilderContext& context, std::uint32_t d1,
                                        std::uint32_t d2, std::uint32_t n, const UniString& s,
                                        ElementItemList& out);
// Street at n required: the parts of the sub-building at u, " ", S(n).
void BuildSubBuildingPartsThenStreet(const ElementBuilderContext& context, std::uint32_t u,
                                     std::uint32_t n, ElementItemList& out);
// Street at n required: the parts of the sub-building at u; then, when the
// street has a house number whose first part's list 2 is not s itself, s;
// then S(n).
void BuildSubBuildingPartsJoinedToStreet(const ElementBuilderContext& context, std::uint32_t n,
                                         std::uint32_t u, const UniString& s, ElementItemList& out);
// Street at n required: the parts of the building at b, " ", S(n).
void BuildBuildingPartsThenStreet(const ElementBuilderContext& context, std::uint32_t b,
                                  std::uint32_t n, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_STREETBUILDERS_H
