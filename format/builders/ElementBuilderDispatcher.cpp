// The element-builder dispatcher (see ElementBuilderDispatcher.h).
#include "format/builders/ElementBuilderDispatcher.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/DeliveryServiceLineBuilders.h"
#include "format/builders/ElementCodeTable.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/LineWiseBuilders.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/builders/StreetBuilders.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/builders/SubBuildingBuilders.h"
#include "format/builders/WholeRecordChains.h"

namespace QV {

namespace {

// Turns an element code into items in three steps: fetch the code's row from the element code
// table, resolve the row's separator to a text, and switch on the row's builder to call one build
// function. The row supplies the arguments, so several codes can share one case and differ only in
// masks or separator. For rows that ask for it, the Street entry is looked up before the switch,
// and a missing entry ends the call with an empty list. The functions here keep no state between
// calls; the result is whatever the chosen builder leaves in `out`.
const UniString& SeparatorOf(BuilderSeparator separator) {
  switch (separator) {
    case BuilderSeparator::kSpace:
      return SeparatorSpace();
    case BuilderSeparator::kCommaSpace:
      return SeparatorCommaSpace();
    case BuilderSeparator::kSlash:
      return SeparatorSlash();
    case BuilderSeparator::kHyphen:
      return SeparatorHyphen();
    case BuilderSeparator::kSpacedHyphen:
      return SeparatorSpacedHyphen();
    case BuilderSeparator::kNone:
      // kNone leaves the switch and gets the empty text below. With kNone listed and no default, a
      // compiler that checks enum switches can point out a separator kind added without a case
      // here.
      break;
  }
  return BuilderEmptyText();
}

}  // namespace

void BuildElementItems(const ElementBuilderContext& context, std::uint32_t code,
                       ElementItemList& out) {
  using Id = ElementBuilderId;
  // Clearing comes before the first return, so a code that builds nothing, or whose street is
  // missing, leaves an empty list and not the items of an earlier call.
  out.Clear();
  // No range check is needed here: ElementCodeOf answers a code above the table with row 0, whose
  // builder is kNone. Code 118 therefore ends in the first case of the switch.
  const ElementCode& e = ElementCodeOf(code);
  // All three masks are read whatever the row's mask count is, because unused ones are guaranteed
  // to be 0 by the table's compile-time check. Each case must pass on just the masks its rows
  // fill: code 52 holds 1, 2 and 4 and its case passes all three, while code 99 holds only 1 and
  // its case passes `m0`.
  const std::uint32_t m0 = e.masks[0];
  const std::uint32_t m1 = e.masks[1];
  const std::uint32_t m2 = e.masks[2];
  // In the table, rows with kNone are exactly those whose case does not pass `s` on. A case that
  // starts to use `s` needs a real separator in each of its rows.
  const UniString& s = SeparatorOf(e.separator);
  // Stays kAbsent for rows without the lookup, so only cases whose rows all set looksUpStreet may
  // use it. These are kStreetName and kStreetNameAndList9.
  std::uint64_t street = LevelEntries::kAbsent;
  if (e.looksUpStreet) {
    // The lookup uses the first mask, the only one such a row may have. Code 13, for example, has
    // mask 2, so the entry at mask 2 is fetched, and its builder receives the entry itself where
    // most others receive a mask.
    street = LevelEntries::StreetAt(context, m0);
    if (street == LevelEntries::kAbsent) return;
  }
  // There is no default case: an ElementBuilderId without a case would fall out of the switch and
  // leave `out` empty. A new builder thus needs both a table row and a case here.
  switch (e.builder) {
    case Id::kNone:
    // Code 115 differs from code 0 only by its builder id; both return the list as it was cleared
    // above.
    case Id::kNewEmptyList:
      return;
    case Id::kStreetNumberByLevel:
      return BuildStreetNumberByLevel(context, m0, out);
    case Id::kStreetLayoutByLevel:
      return BuildStreetLayoutByLevel(context, m0, out);
    case Id::kStreetPair:
      return BuildStreetPair(context, s, out);
    case Id::kThirdAndSecondStreet:
      return BuildThirdAndSecondStreet(context, s, out);
    case Id::kStreetNameNumberPair:
      return BuildStreetNameNumberPair(context, s, out);
    case Id::kStreetName:
      return BuildStreetName(context, street, out);
    case Id::kStreetPairNames:
      return BuildStreetPairNames(context, m0, m1, out);
    case Id::kStreetNameAndList9:
      return BuildStreetNameAndList9(context, street, s, out);
    // Code 14 passes masks 1 and 2, code 15 passes 1 twice, so the two arguments may address the
    // same level.
    case Id::kNumberAndStreetName:
      return BuildNumberAndStreetName(context, m0, m1, out);
    case Id::kBuildingByLevel:
      return BuildBuildingByLevel(context, m0, out);
    case Id::kBuildingPair:
      return BuildBuildingPair(context, m0, m1, out);
    case Id::kBuildingsAllLevels:
      return BuildBuildingsAllLevels(context, out);
    case Id::kSubBuildingByLevel:
      return BuildSubBuildingByLevel(context, m0, out);
    case Id::kSubBuildingPair:
      return BuildSubBuildingPair(context, m0, m1, s, out);
    case Id::kSubBuildingsAllLevels:
      return BuildSubBuildingsAllLevels(context, out);
    case Id::kSubBuildingsSeparated:
      return BuildSubBuildingsSeparated(context, s, out);
    case Id::kSubBuildingThenStreet:
      return BuildSubBuildingThenStreet(context, m0, out);
    case Id::kSubBuildingNumberStreet:
      return BuildSubBuildingNumberStreet(context, m0, m1, s, out);
    case Id::kNumberSubBuildingStreet:
      return BuildNumberSubBuildingStreet(context, m0, m1, s, out);
    case Id::kStreetNumberThenSubBuilding:
      return BuildStreetNumberThenSubBuilding(context, m0, s, out);
    case Id::kSubBuildingThenBuilding:
      return BuildSubBuildingThenBuilding(context, m0, m1, s, out);
    case Id::kSubBuildingPairThenBuilding:
      return BuildSubBuildingPairThenBuilding(context, m0, m1, m2, s, out);
    case Id::kSubBuildingPairThenThirdBuilding:
      return BuildSubBuildingPairThenThirdBuilding(context, s, out);
    case Id::kSubBuildingThenBuildingThenLocalities:
      return BuildSubBuildingThenBuildingThenLocalities(context, m0, m1, s, out);
    case Id::kSubBuildingPartsJoinedToStreet:
      return BuildSubBuildingPartsJoinedToStreet(context, m0, m1, s, out);
    case Id::kSubBuildingPartsThenStreet:
      return BuildSubBuildingPartsThenStreet(context, m0, m1, out);
    case Id::kStreetThenMarkerSubBuilding:
      return BuildStreetThenMarkerSubBuilding(context, m0, out);
    case Id::kDeliveryServiceByLevel:
      return BuildDeliveryServiceByLevel(context, m0, out);
    // Four codes meet here: 51 pairs mask 1 with 2, 54 pairs it with 0x100000, and 55 and 56 both
    // pair it with 0x20000 but join with a space and with a comma and space.
    case Id::kDeliveryServicePairByLevels:
      return BuildDeliveryServicePairByLevels(context, m0, m1, s, out);
    case Id::kDeliveryServicePairThenThird:
      return BuildDeliveryServicePairThenThird(context, m0, m1, m2, s, out);
    // The two masks address different kinds of entry: for code 53, 1 selects the delivery service
    // and 2 the locality. No separator is passed because the builder places its own blank.
    case Id::kDeliveryServiceThenLocality:
      return BuildDeliveryServiceThenLocality(context, m0, m1, out);
    case Id::kDeliveryServiceWithCompanion:
      return BuildDeliveryServiceWithCompanion(context, m0, out);
    case Id::kDeliveryServicePair:
      return BuildDeliveryServicePair(context, s, out);
    case Id::kDeliveryServiceThenStreet:
      return BuildDeliveryServiceThenStreet(context, m0, m1, s, out);
    case Id::kDeliveryServicePairThenStreet:
      return BuildDeliveryServicePairThenStreet(context, m0, m1, m2, s, out);
    case Id::kStreetThenBuildingGroup:
      return BuildStreetThenBuildingGroup(context, m0, m1, s, out);
    case Id::kStreetThenBuildingsAndSubBuildings:
      return BuildStreetThenBuildingsAndSubBuildings(context, m0, s, out);
    case Id::kStreetPairThenBuildingsAndSubBuildings:
      return BuildStreetPairThenBuildingsAndSubBuildings(context, s, out);
    case Id::kStreetThenBuilding:
      return BuildStreetThenBuilding(context, m0, m1, s, out);
    case Id::kStreetThenBuildingWithSubBuildings:
      return BuildStreetThenBuildingWithSubBuildings(context, m0, m1, s, out);
    case Id::kStreetPairThenBuildingWithSubBuildings:
      return BuildStreetPairThenBuildingWithSubBuildings(context, m0, m1, s, out);
    case Id::kStreetPairThenSubBuildings:
      return BuildStreetPairThenSubBuildings(context, s, out);
    case Id::kStreetThenSubBuilding:
      return BuildStreetThenSubBuilding(context, m0, out);
    case Id::kStreetThenSubBuildingPair:
      return BuildStreetThenSubBuildingPair(context, m0, out);
    case Id::kStreetThenSubBuildings:
      return BuildStreetThenSubBuildings(context, m0, out);
    case Id::kStreetThenSubBuildingList:
      return BuildStreetThenSubBuildingList(context, m0, s, out);
    // Codes 73, 74 and 75 share mask 1 and differ only in the separator: comma and space, hyphen,
    // slash.
    case Id::kStreetThenSubBuildingsSeparated:
      return BuildStreetThenSubBuildingsSeparated(context, m0, s, out);
    case Id::kStreetNameNumberSubBuildings:
      return BuildStreetNameNumberSubBuildings(context, m0, m1, m2, s, out);
    case Id::kStreetNumberSubBuilding:
      return BuildStreetNumberSubBuilding(context, m0, m1, s, out);
    case Id::kStreetNumberSubBuildings:
      return BuildStreetNumberSubBuildings(context, m0, m1, m2, s, out);
    case Id::kStreetBuildingNumber:
      return BuildStreetBuildingNumber(context, m0, m1, s, out);
    case Id::kStreetThenDependentLocalities:
      return BuildStreetThenDependentLocalities(context, m0, s, out);
    case Id::kStreetThenLocality:
      return BuildStreetThenLocality(context, m0, m1, s, out);
    case Id::kStreetThenDeliveryService:
      return BuildStreetThenDeliveryService(context, m0, m1, s, out);
    case Id::kBuildingThenDeliveryService:
      return BuildBuildingThenDeliveryService(context, m0, m1, s, out);
    case Id::kBuildingThenSubBuilding:
      return BuildBuildingThenSubBuilding(context, m0, out);
    case Id::kBuildingThenSubBuildingPair:
      return BuildBuildingThenSubBuildingPair(context, m0, s, out);
    case Id::kBuildingWithSubBuildings:
      return BuildBuildingWithSubBuildings(context, m0, s, out);
    case Id::kBuildingThenLocality:
      return BuildBuildingThenLocality(context, m0, m1, out);
    case Id::kBuildingPartsThenLocality:
      return BuildBuildingPartsThenLocality(context, m0, m1, out);
    case Id::kBuildingPartsThenStreet:
      return BuildBuildingPartsThenStreet(context, m0, m1, out);
    case Id::kStreetNumberThenBuilding:
      return BuildStreetNumberThenBuilding(context, m0, out);
    case Id::kSubBuildingPartsThenBuilding:
      return BuildSubBuildingPartsThenBuilding(context, m0, m1, out);
    // The row's mask names the second piece only. For code 99 the builder first writes the name of
    // the entry at its fixed mask 0x20000, then the entry at mask 1.
    case Id::kMarkedDeliveryServiceThenDeliveryService:
      return BuildMarkedDeliveryServiceThenDeliveryService(context, m0, out);
    case Id::kMarkerStreets:
      return BuildMarkerStreets(context, s, out);
    case Id::kMarkerStreetsThenStreet:
      return BuildMarkerStreetsThenStreet(context, m0, s, out);
    case Id::kLocalityByLevel:
      return BuildLocalityByLevel(context, m0, out);
    case Id::kStreetNumberThenLocality:
      return BuildStreetNumberThenLocality(context, m0, m1, out);
    // The mask order is the reverse of kDeliveryServiceThenLocality: here the first mask selects
    // the locality and the second the delivery service.
    case Id::kLocalityThenDeliveryService:
      return BuildLocalityThenDeliveryService(context, m0, m1, s, out);
    case Id::kLocalityStreetBuildingSubBuildings:
      return BuildLocalityStreetBuildingSubBuildings(context, s, out);
    case Id::kHashSubBuildingPartsThenBuilding:
      return BuildHashSubBuildingPartsThenBuilding(context, m0, m1, out);
    case Id::kHashSubBuildingPartsPairThenBuildings:
      return BuildHashSubBuildingPartsPairThenBuildings(context, out);
    case Id::kStreetNumberSlashSubBuilding:
      return BuildStreetNumberSlashSubBuilding(context, m0, m1, s, out);
    case Id::kRecordSeparatedGroups:
      return BuildRecordSeparatedGroups(context, nullptr, out);
    case Id::kStreetNamesNumberThenBuilding:
      return BuildStreetNamesNumberThenBuilding(context, out);
    case Id::kRecordSeparatedChain:
      return BuildRecordSeparatedChain(context, nullptr, out);
    case Id::kAllStreetsBuildingsSubBuildings:
      return BuildAllStreetsBuildingsSubBuildings(context, out);
    case Id::kStreetsBuildingsSubBuildingsPlain:
      return BuildStreetsBuildingsSubBuildingsPlain(context, out);
    case Id::kAllStreetsWithNumbers:
      return BuildAllStreetsWithNumbers(context, out);
    // The one case that reads `form`. Row 117 sets it to 2 and the other rows leave it at 0, so
    // changing it elsewhere has no effect on this dispatcher.
    case Id::kAllStreetsOrBuildings:
      return BuildAllStreetsOrBuildings(context, e.form, out);
  }
}

}  // namespace QV
