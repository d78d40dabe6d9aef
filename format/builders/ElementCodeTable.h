// The element codes of the line templates: for every code 0 to 117 the
// builder it calls, the level masks that pick the record entries (in the
// order the builder receives them), the separator placed between the pieces
// and, for three street codes, whether the code itself looks the level-1 or
// level-2 Street entry up before calling the builder. Codes above 117 build
// nothing, like code 0; code 115 builds a new empty list.
//
// Constant data, shared by all threads.

#ifndef QV_FORMAT_BUILDERS_ELEMENTCODETABLE_H
#define QV_FORMAT_BUILDERS_ELEMENTCODETABLE_H

#include <cstdint>
#include <string_view>

namespace QV {

enum class ElementBuilderId : std::uint8_t {
  kNone,          // builds nothing: a copy of the empty list
  kNewEmptyList,  // a new empty list on the context's allocator
  kStreetNumberByLevel,
  kStreetLayoutByLevel,
  kStreetPair,
  kThirdAndSecondStreet,
  kStreetNameNumberPair,
  kStreetName,
  kStreetPairNames,
  kStreetNameAndList9,
  kNumberAndStreetName,
  kBuildingByLevel,
  kBuildingPair,
  kBuildingsAllLevels,
  kSubBuildingByLevel,
  kSubBuildingPair,
  kSubBuildingsAllLevels,
  kSubBuildingsSeparated,
  kSubBuildingThenStreet,
  kSubBuildingNumberStreet,
  kNumberSubBuildingStreet,
  kStreetNumberThenSubBuilding,
  kSubBuildingThenBuilding,
  kSubBuildingPairThenBuilding,
  kSubBuildingPairThenThirdBuilding,
  kSubBuildingThenBuildingThenLocalities,
  kSubBuildingPartsJoinedToStreet,
  kSubBuildingPartsThenStreet,
  kHashSubBuildingPartsThenBuilding,
  kHashSubBuildingPartsPairThenBuildings,
  kStreetThenMarkerSubBuilding,
  kDeliveryServiceByLevel,
  kDeliveryServicePairByLevels,
  kDeliveryServicePairThenThird,
  kDeliveryServiceThenLocality,
  kDeliveryServiceWithCompanion,
  kDeliveryServicePair,
  kDeliveryServiceThenStreet,
  kDeliveryServicePairThenStreet,
  kStreetThenBuildingGroup,
  kStreetThenBuildingsAndSubBuildings,
  kStreetPairThenBuildingsAndSubBuildings,
  kStreetThenBuilding,
  kStreetThenBuildingWithSubBuildings,
  kStreetPairThenBuildingWithSubBuildings,
  kStreetPairThenSubBuildings,
  kStreetThenSubBuilding,
  kStreetThenSubBuildingPair,
  kStreetThenSubBuildings,
  kStreetThenSubBuildingList,
  kStreetThenSubBuildingsSeparated,
  kStreetNameNumberSubBuildings,
  kStreetNumberSlashSubBuilding,
  kStreetNumberSubBuilding,
  kStreetNumberSubBuildings,
  kStreetBuildingNumber,
  kStreetThenDependentLocalities,
  kStreetThenLocality,
  kStreetThenDeliveryService,
  kBuildingThenDeliveryService,
  kBuildingThenSubBuilding,
  kBuildingThenSubBuildingPair,
  kBuildingWithSubBuildings,
  kBuildingThenLocality,
  kBuildingPartsThenLocality,
  kBuildingPartsThenStreet,
  kStreetNumberThenBuilding,
  kSubBuildingPartsThenBuilding,
  kMarkedDeliveryServiceThenDeliveryService,
  kMarkerStreets,
  kMarkerStreetsThenStreet,
  kLocalityByLevel,
  kStreetNumberThenLocality,
  kLocalityThenDeliveryService,
  kLocalityStreetBuildingSubBuildings,
  kRecordSeparatedGroups,
  kRecordSeparatedChain,
  kStreetNamesNumberThenBuilding,
  kAllStreetsBuildingsSubBuildings,
  kStreetsBuildingsSubBuildingsPlain,
  kAllStreetsWithNumbers,
  kAllStreetsOrBuildings,
};

// The separators of the builders, by their texts.
enum class BuilderSeparator : std::uint8_t {
  kNone,          // no separator argument
  kSpace,         // " "
  kCommaSpace,    // ", "
  kSlash,         // "/"
  kHyphen,        // "-"
  kSpacedHyphen,  // " - "
};

struct ElementCode {
  ElementBuilderId builder;
  std::uint8_t maskCount;  // masks used, 0 to 3
  std::uint32_t masks[3];
  BuilderSeparator separator;
  bool looksUpStreet;  // the code finds the Street entry of masks[0] itself
  std::uint8_t form;   // the builder's form argument, 0 when it takes none
};

inline constexpr std::uint32_t kMaxElementCode = 117;

extern const ElementCode ElementCodeTable[kMaxElementCode + 1];

// The entry of `code`; codes above 117 read entry 0 (nothing is built).
const ElementCode& ElementCodeOf(std::uint32_t code) noexcept;

// The text of a separator; the empty text for kNone.
std::string_view BuilderSeparatorText(BuilderSeparator separator) noexcept;

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_ELEMENTCODETABLE_H
