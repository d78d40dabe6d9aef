// Building builders of line templates (see BuildingBuilders.h).
#include "format/builders/BuildingBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/DeliveryServiceLineBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/builders/StreetBuilders.h"
#include "format/builders/SubBuildingBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

namespace {

void AppendBuilding(const ElementBuilderContext& context, std::uint32_t mask,
                    ElementItemList& out) {
  AppendBuilt(out, [&](ElementItemList& p) { BuildBuildingByLevel(context, mask, p); });
}

void AppendSubBuilding(const ElementBuilderContext& context, std::uint32_t mask,
                       ElementItemList& out) {
  AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingByLevel(context, mask, p); });
}

// SB(1), SB(2), SB(4), each followed by `s` when it gave items, then a
// trailing `s` removed.
void AppendSubBuildingLevels(const ElementBuilderContext& context, const UniString& s,
                             ElementItemList& out) {
  for (std::uint32_t mask : {1u, 2u}) {
    if (AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingByLevel(context, mask, p); })) {
      Plus(out, s);
    }
  }
  AppendSubBuilding(context, 4, out);
  Minus(out, s);
}

}  // namespace

void BuildBuildingByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                          ElementItemList& out) {
  BuildInOwnVariant(context, BuildingAt(context, mask), kBuildingGroup, BuildBuildingByVariant,
                    out);
}

void BuildBuildingPair(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                       ElementItemList& out) {
  BuildBuildingByLevel(context, n, out);
  if (BuildingAt(context, m) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilding(context, m, out);
  }
}

void BuildBuildingsAllLevels(const ElementBuilderContext& context, ElementItemList& out) {
  BuildBuildingByLevel(context, 1, out);
  if (BuildingAt(context, 2) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilding(context, 2, out);
  }
  Plus(out, SeparatorSpace());
  AppendBuilt(out, [&](ElementItemList& p) { BuildBuildingPair(context, 4, 8, p); });
}

void BuildSubBuildingThenBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                  std::uint32_t n, const UniString& s, ElementItemList& out) {
  BuildSubBuildingByLevel(context, u, out);
  if (BuildingAt(context, n) != kAbsent) {
    Plus(out, s);
    AppendBuilding(context, n, out);
  }
}

void BuildSubBuildingPairThenBuilding(const ElementBuilderContext& context, std::uint32_t u1,
                                      std::uint32_t u2, std::uint32_t n, const UniString& s,
                                      ElementItemList& out) {
  BuildSubBuildingByLevel(context, u1, out);
  if (SubBuildingAt(context, u2) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendSubBuilding(context, u2, out);
  }
  Plus(out, s);
  AppendBuilding(context, n, out);
  Minus(out, s);
}

void BuildSubBuildingThenBuildingThenLocalities(const ElementBuilderContext& context,
                                                std::uint32_t u, std::uint32_t n,
                                                const UniString& s, ElementItemList& out) {
  BuildSubBuildingThenBuilding(context, u, n, s, out);
  for (std::uint32_t mask : {2u, 4u}) {
    if (LocalityAt(context, mask) == kAbsent) continue;
    Plus(out, SeparatorSpace());
    AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, mask, p); });
  }
}

void BuildStreetThenBuilding(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                             const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  if (out.Count() == 0) return;
  ElementItemList building(out.GetAllocator());
  BuildBuildingByLevel(context, m, building);
  if (building.Count() == 0) return;
  Plus(out, s);
  Append(out, building);
}

void BuildBuildingThenDeliveryService(const ElementBuilderContext& context, std::uint32_t n,
                                      std::uint32_t d, const UniString& s, ElementItemList& out) {
  BuildBuildingByLevel(context, n, out);
  if (DeliveryServiceAt(context, d) != kAbsent) {
    Plus(out, s);
    AppendBuilt(out, [&](ElementItemList& p) { BuildDeliveryServiceByLevel(context, d, p); });
  }
  Minus(out, SeparatorSpace());
}

void BuildBuildingThenSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                  ElementItemList& out) {
  out.Clear();
  if (BuildingAt(context, n) == kAbsent) return;
  BuildBuildingByLevel(context, n, out);
  Plus(out, SeparatorSpace());
  AppendSubBuilding(context, 1, out);
}

void BuildBuildingThenSubBuildingPair(const ElementBuilderContext& context, std::uint32_t n,
                                      const UniString& s, ElementItemList& out) {
  BuildBuildingByLevel(context, n, out);
  Plus(out, s);
  ElementItemList group(out.GetAllocator());
  BuildSubBuildingByLevel(context, 1, group);
  if (SubBuildingAt(context, 2) != kAbsent) {
    Plus(group, s);
    AppendSubBuilding(context, 2, group);
  }
  Append(out, group);
}

void BuildBuildingWithSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                   const UniString& s, ElementItemList& out) {
  BuildBuildingByLevel(context, n, out);
  Plus(out, s);
  AppendSubBuildingLevels(context, s, out);
}

void BuildBuildingThenLocality(const ElementBuilderContext& context, std::uint32_t n,
                               std::uint32_t m, ElementItemList& out) {
  BuildBuildingByLevel(context, n, out);
  Plus(out, SeparatorSpace());
  AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, m, p); });
}

void BuildStreetNumberThenBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                   ElementItemList& out) {
  out.Clear();
  const std::uint64_t street = StreetAt(context, n);
  if (street != kAbsent) BuildStreetHouseNumber(context, street, out);
  if (BuildingAt(context, 1) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilding(context, 1, out);
  }
}

void BuildSubBuildingPartsThenBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                       std::uint32_t n, ElementItemList& out) {
  BuildSubBuildingParts(context, SubBuildingAt(context, u), out);
  if (BuildingAt(context, n) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilding(context, n, out);
  }
}

void BuildBuildingsAndSubBuildings(const ElementBuilderContext& context, const UniString& s,
                                   ElementItemList& out) {
  BuildBuildingByLevel(context, 1, out);
  Plus(out, s);
  AppendBuilding(context, 2, out);
  Plus(out, s);
  AppendSubBuildingLevels(context, s, out);
}

}  // namespace QV
