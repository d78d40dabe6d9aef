// Line-wise builders (see LineWiseBuilders.h).
#include "format/builders/LineWiseBuilders.h"

#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/SubBuildingBuilders.h"
#include "format/builders/WholeRecordChains.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

// Writes whole address groups into `out` piece by piece, with separators that depend on which
// pieces are present. The record-separated builders leave the chain to BuildRecordOrderGroups and
// use its flags to learn which groups it wrote. The others look entries up by level mask, build
// each piece in a list of its own and append it, because the piece builders empty the list they
// are given. Plus adds a separator without doubling it, and Minus takes away one left at the end.
void BuildRecordSeparatedGroups(const ElementBuilderContext& context, RecordGroupFlags* flags,
                                ElementItemList& out) {
  BuildRecordOrderGroups(context, false, flags, out);
}

void BuildAreaThenRecordSeparatedGroups(const ElementBuilderContext& context, bool withoutLevel4,
                                        ElementItemList& out) {
  BuildPostalProvinceLocalities(context, withoutLevel4, out);
  // The chain needs its own list: the separator before it depends on flags that are known only
  // once it is built, and it has to follow the area already in `out`.
  ElementItemList chain(out.GetAllocator());
  RecordGroupFlags f;
  BuildRecordOrderGroups(context, withoutLevel4, &f, chain);
  const std::pair<bool, std::uint32_t> slots[] = {
      {f.street1, 10}, {f.street2, 11}, {f.number, 12}, {f.building, 13}, {f.subBuilding, 14}};
  // The array order is the priority, and the first group present decides alone. With no street but
  // a number and a building, slot 12 is used and slot 13 is not read. If no flag is set, the chain
  // follows without a separator.
  for (const auto& [condition, slot] : slots) {
    if (!condition) continue;
    Plus(out, AddressRecord::SeparatorTextOfCode(context.Address()->GetSeparatorCode(slot)));
    break;
  }
  Append(out, chain);
}

void BuildHashSubBuildingPartsThenBuilding(const ElementBuilderContext& context,
                                           std::uint32_t buildingMask, std::uint32_t unitMask,
                                           ElementItemList& out) {
  out.Clear();
  ElementItemList building(out.GetAllocator());
  if (BuildingAt(context, buildingMask) != kAbsent) {
    // The blank is the first item of the building's own list, so it is there only when a building
    // entry exists, and it comes along when that list is appended behind the unit: "#", "5", " ",
    // "12".
    building.AppendValue(SeparatorSpace(), kItemSeparator, 0);
    AppendBuilt(building,
                [&](ElementItemList& p) { BuildBuildingByLevel(context, buildingMask, p); });
  }
  const std::uint64_t unit = SubBuildingAt(context, unitMask);
  if (unit != kAbsent) {
    out.AppendValue(SeparatorHash(), kItemSeparator, 0);
    AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingParts(context, unit, p); });
  }
  Append(out, building);
}

void BuildHashSubBuildingPartsPairThenBuildings(const ElementBuilderContext& context,
                                                ElementItemList& out) {
  const std::uint64_t first = SubBuildingAt(context, 1);
  const std::uint64_t second = SubBuildingAt(context, 2);
  if (first == kAbsent || second == kAbsent) {
    // With one unit missing there is nothing to put the hyphen between. If both are missing, mask
    // 2 finds no unit either, and the result is the blank and the level-1 building. This path
    // writes no level-2 building.
    BuildHashSubBuildingPartsThenBuilding(context, 1, first != kAbsent ? 1 : 2, out);
    return;
  }
  out.Clear();
  out.AppendValue(SeparatorHash(), kItemSeparator, 0);
  AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingParts(context, first, p); });
  out.AppendValue(SeparatorHyphen(), kItemSeparator, 0);
  AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingParts(context, second, p); });
  // The blank belongs to each building found, so a missing level leaves no gap. Units 5 and 7 with
  // a level-2 building B give "#5-7 B".
  for (std::uint32_t mask : {1u, 2u}) {
    if (BuildingAt(context, mask) == kAbsent) continue;
    Plus(out, SeparatorSpace());
    AppendBuilt(out, [&](ElementItemList& p) { BuildBuildingByLevel(context, mask, p); });
  }
}

void BuildStreetNamesNumberThenBuilding(const ElementBuilderContext& context,
                                        ElementItemList& out) {
  out.Clear();
  const std::uint64_t a = StreetAt(context, 1);
  const std::uint64_t b = StreetAt(context, 2);
  if (a != kAbsent) BuildStreetName(context, a, out);
  // One working list serves all later pieces in turn; each piece must be appended before the next
  // build replaces it.
  ElementItemList piece(out.GetAllocator());
  if (b != kAbsent) {
    BuildStreetName(context, b, piece);
    if (out.Count() > 0 && piece.Count() > 0) Plus(out, SeparatorSpace());
    Append(out, piece);
    // The number is that of street `a` but is written behind the name of street `b`: names "A" and
    // "B" with number 12 give "A B-12". A level-1 street alone keeps its name without a number.
    if (a != kAbsent && context.Address()->GetStreetPartCount(a) > 0) {
      BuildStreetNumber(context, a, piece);
      if (out.Count() > 0 && piece.Count() > 0) Plus(out, SeparatorHyphen());
      Append(out, piece);
    }
  }
  BuildBuildingWithSubBuildings(context, 1, SeparatorSpace(), piece);
  Minus(piece, SeparatorSpace());
  if (out.Count() > 0 || piece.Count() > 0) {
    // If the building piece is empty, this blank ends the line and the last Minus removes it.
    Plus(out, SeparatorSpace());
    Append(out, piece);
  }
  Minus(out, SeparatorSpace());
}

void BuildStreetNumberSlashSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                       std::uint32_t u, const UniString& s, ElementItemList& out) {
  out.Clear();
  const std::uint64_t a = StreetAt(context, n);
  // Without the street, the sub-buildings are not written either.
  if (a == kAbsent) return;
  const AddressRecord& r = *context.Address();
  BuildStreetNameByVariant(context, a, context.SelectVariant(kStreetGroup, a), out);
  Plus(out, SeparatorSpace());
  ElementItemList number(out.GetAllocator());
  if (r.GetStreetPartCount(a) > 0) BuildStreetNumber(context, a, number);
  Append(out, number);
  const std::uint64_t unit = SubBuildingAt(context, u);
  if (unit != kAbsent && r.GetSubBuildingPartCount(unit) > 0) {
    // `s` joins two numbers, so it needs the first one. Number 12, unit 3 and "/" give "12/3";
    // without a house number the unit follows the blank after the street name.
    if (number.Count() > 0) Plus(out, s);
    AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingParts(context, unit, p); });
  }
  if (SubBuildingAt(context, 2) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingByLevel(context, 2, p); });
  }
  // The blank goes first because it can stand behind `s`: "12", "/", " " loses both only in this
  // order.
  Minus(out, SeparatorSpace());
  Minus(out, s);
}

}  // namespace QV
