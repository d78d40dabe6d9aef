// The element codes of the line templates (see ElementCodeTable.h).
#include "format/builders/ElementCodeTable.h"

namespace QV {

// Maps each element code to a recipe: a builder id, the number of level masks, up to three masks,
// a separator, whether the dispatcher looks the street up first, and a form number. The code is
// the array index, so a row's position is its meaning, and inserting or removing one renumbers the
// codes behind it. CodesAreWellFormed checks the shape of the rows while compiling, ElementCodeOf
// gives bounded access by code, and BuilderSeparatorText spells out a separator. The table is
// constant, so readers share it without any setup or order of calls.
constexpr ElementCode ElementCodeTable[kMaxElementCode + 1] = {
    {ElementBuilderId::kNone, 0, {}, BuilderSeparator::kNone, false, 0},                     // 0
    {ElementBuilderId::kStreetNumberByLevel, 1, {1}, BuilderSeparator::kNone, false, 0},     // 1
    {ElementBuilderId::kStreetLayoutByLevel, 1, {1}, BuilderSeparator::kNone, false, 0},     // 2
    {ElementBuilderId::kStreetLayoutByLevel, 1, {2}, BuilderSeparator::kNone, false, 0},     // 3
    {ElementBuilderId::kStreetLayoutByLevel, 1, {4}, BuilderSeparator::kNone, false, 0},     // 4
    {ElementBuilderId::kStreetLayoutByLevel, 1, {8}, BuilderSeparator::kNone, false, 0},     // 5
    {ElementBuilderId::kStreetPair, 0, {}, BuilderSeparator::kSpace, false, 0},              // 6
    {ElementBuilderId::kThirdAndSecondStreet, 0, {}, BuilderSeparator::kSpace, false, 0},    // 7
    {ElementBuilderId::kStreetNameNumberPair, 0, {}, BuilderSeparator::kSpace, false, 0},    // 8
    {ElementBuilderId::kStreetPair, 0, {}, BuilderSeparator::kCommaSpace, false, 0},         // 9
    {ElementBuilderId::kStreetName, 1, {1}, BuilderSeparator::kNone, true, 0},               // 10
    {ElementBuilderId::kStreetPairNames, 2, {1, 2}, BuilderSeparator::kNone, false, 0},      // 11
    {ElementBuilderId::kStreetNameAndList9, 1, {1}, BuilderSeparator::kSpace, true, 0},      // 12
    {ElementBuilderId::kStreetNameAndList9, 1, {2}, BuilderSeparator::kSpace, true, 0},      // 13
    {ElementBuilderId::kNumberAndStreetName, 2, {1, 2}, BuilderSeparator::kNone, false, 0},  // 14
    {ElementBuilderId::kNumberAndStreetName, 2, {1, 1}, BuilderSeparator::kNone, false, 0},  // 15
    {ElementBuilderId::kBuildingByLevel, 1, {1}, BuilderSeparator::kNone, false, 0},         // 16
    {ElementBuilderId::kBuildingByLevel, 1, {2}, BuilderSeparator::kNone, false, 0},         // 17
    {ElementBuilderId::kBuildingByLevel, 1, {4}, BuilderSeparator::kNone, false, 0},         // 18
    {ElementBuilderId::kBuildingPair, 2, {1, 2}, BuilderSeparator::kNone, false, 0},         // 19
    {ElementBuilderId::kBuildingsAllLevels, 0, {}, BuilderSeparator::kNone, false, 0},       // 20
    {ElementBuilderId::kSubBuildingByLevel, 1, {1}, BuilderSeparator::kNone, false, 0},      // 21
    {ElementBuilderId::kSubBuildingByLevel, 1, {2}, BuilderSeparator::kNone, false, 0},      // 22
    {ElementBuilderId::kSubBuildingByLevel, 1, {4}, BuilderSeparator::kNone, false, 0},      // 23
    {ElementBuilderId::kSubBuildingPair, 2, {1, 2}, BuilderSeparator::kSpace, false, 0},     // 24
    {ElementBuilderId::kSubBuildingsAllLevels, 0, {}, BuilderSeparator::kNone, false, 0},    // 25
    {ElementBuilderId::kSubBuildingsSeparated,
     0,
     {},
     BuilderSeparator::kCommaSpace,
     false,
     0},                                                                                    // 26
    {ElementBuilderId::kSubBuildingsSeparated, 0, {}, BuilderSeparator::kSlash, false, 0},  // 27
    {ElementBuilderId::kSubBuildingThenStreet, 1, {1}, BuilderSeparator::kNone, false, 0},  // 28
    {ElementBuilderId::kSubBuildingThenStreet, 1, {2}, BuilderSeparator::kNone, false, 0},  // 29
    {ElementBuilderId::kSubBuildingNumberStreet,
     2,
     {1, 1},
     BuilderSeparator::kSlash,
     false,
     0},  // 30
    {ElementBuilderId::kSubBuildingNumberStreet,
     2,
     {1, 1},
     BuilderSeparator::kHyphen,
     false,
     0},  // 31
    {ElementBuilderId::kNumberSubBuildingStreet,
     2,
     {1, 1},
     BuilderSeparator::kSlash,
     false,
     0},  // 32
    {ElementBuilderId::kStreetNumberThenSubBuilding,
     1,
     {1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 33
    {ElementBuilderId::kSubBuildingThenBuilding,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 34
    {ElementBuilderId::kSubBuildingThenBuilding,
     2,
     {1, 2},
     BuilderSeparator::kSpace,
     false,
     0},  // 35
    {ElementBuilderId::kSubBuildingThenBuilding,
     2,
     {1, 1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 36
    {ElementBuilderId::kSubBuildingPairThenBuilding,
     3,
     {1, 2, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 37
    {ElementBuilderId::kSubBuildingPairThenThirdBuilding,
     0,
     {},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 38
    {ElementBuilderId::kSubBuildingThenBuildingThenLocalities,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 39
    {ElementBuilderId::kSubBuildingPartsJoinedToStreet,
     2,
     {1, 1},
     BuilderSeparator::kHyphen,
     false,
     0},  // 40
    {ElementBuilderId::kSubBuildingPartsThenStreet,
     2,
     {1, 1},
     BuilderSeparator::kNone,
     false,
     0},  // 41
    {ElementBuilderId::kHashSubBuildingPartsThenBuilding,
     2,
     {1, 1},
     BuilderSeparator::kNone,
     false,
     0},  // 42
    {ElementBuilderId::kHashSubBuildingPartsPairThenBuildings,
     0,
     {},
     BuilderSeparator::kNone,
     false,
     0},  // 43
    {ElementBuilderId::kSubBuildingPair,
     2,
     {0x100, 0x400},
     BuilderSeparator::kSpace,
     false,
     0},  // 44
    {ElementBuilderId::kStreetThenMarkerSubBuilding,
     1,
     {1},
     BuilderSeparator::kNone,
     false,
     0},                                                                                      // 45
    {ElementBuilderId::kSubBuildingByLevel, 1, {0x8000}, BuilderSeparator::kNone, false, 0},  // 46
    {ElementBuilderId::kDeliveryServiceByLevel, 1, {1}, BuilderSeparator::kNone, false, 0},   // 47
    {ElementBuilderId::kDeliveryServiceByLevel, 1, {2}, BuilderSeparator::kNone, false, 0},   // 48
    {ElementBuilderId::kDeliveryServiceByLevel, 1, {4}, BuilderSeparator::kNone, false, 0},   // 49
    {ElementBuilderId::kDeliveryServiceByLevel, 1, {8}, BuilderSeparator::kNone, false, 0},   // 50
    {ElementBuilderId::kDeliveryServicePairByLevels,
     2,
     {1, 2},
     BuilderSeparator::kSpace,
     false,
     0},  // 51
    {ElementBuilderId::kDeliveryServicePairThenThird,
     3,
     {1, 2, 4},
     BuilderSeparator::kSpace,
     false,
     0},  // 52
    {ElementBuilderId::kDeliveryServiceThenLocality,
     2,
     {1, 2},
     BuilderSeparator::kNone,
     false,
     0},  // 53
    {ElementBuilderId::kDeliveryServicePairByLevels,
     2,
     {1, 0x100000},
     BuilderSeparator::kSpace,
     false,
     0},  // 54
    {ElementBuilderId::kDeliveryServicePairByLevels,
     2,
     {1, 0x20000},
     BuilderSeparator::kSpace,
     false,
     0},  // 55
    {ElementBuilderId::kDeliveryServicePairByLevels,
     2,
     {1, 0x20000},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 56
    {ElementBuilderId::kDeliveryServiceWithCompanion,
     1,
     {1},
     BuilderSeparator::kNone,
     false,
     0},  // 57
    {ElementBuilderId::kDeliveryServicePair,
     0,
     {},
     BuilderSeparator::kSpacedHyphen,
     false,
     0},  // 58
    {ElementBuilderId::kDeliveryServiceThenStreet,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 59
    {ElementBuilderId::kDeliveryServicePairThenStreet,
     3,
     {1, 2, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 60
    {ElementBuilderId::kStreetThenBuildingGroup,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 61
    {ElementBuilderId::kStreetThenBuildingsAndSubBuildings,
     1,
     {1},
     BuilderSeparator::kSpace,
     false,
     0},  // 62
    {ElementBuilderId::kStreetPairThenBuildingsAndSubBuildings,
     0,
     {},
     BuilderSeparator::kSpace,
     false,
     0},  // 63
    {ElementBuilderId::kStreetThenBuilding,
     2,
     {1, 1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 64
    {ElementBuilderId::kStreetThenBuildingGroup,
     2,
     {1, 1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 65
    {ElementBuilderId::kStreetThenBuildingWithSubBuildings,
     2,
     {1, 1},
     BuilderSeparator::kSpacedHyphen,
     false,
     0},  // 66
    {ElementBuilderId::kStreetPairThenBuildingWithSubBuildings,
     2,
     {1, 1},
     BuilderSeparator::kSpacedHyphen,
     false,
     0},  // 67
    {ElementBuilderId::kStreetPairThenSubBuildings,
     0,
     {},
     BuilderSeparator::kSpace,
     false,
     0},                                                                                    // 68
    {ElementBuilderId::kStreetThenSubBuilding, 1, {1}, BuilderSeparator::kNone, false, 0},  // 69
    {ElementBuilderId::kStreetThenSubBuildingPair,
     1,
     {1},
     BuilderSeparator::kNone,
     false,
     0},                                                                                     // 70
    {ElementBuilderId::kStreetThenSubBuildings, 1, {1}, BuilderSeparator::kNone, false, 0},  // 71
    {ElementBuilderId::kStreetThenSubBuildingList,
     1,
     {1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 72
    {ElementBuilderId::kStreetThenSubBuildingsSeparated,
     1,
     {1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 73
    {ElementBuilderId::kStreetThenSubBuildingsSeparated,
     1,
     {1},
     BuilderSeparator::kHyphen,
     false,
     0},  // 74
    {ElementBuilderId::kStreetThenSubBuildingsSeparated,
     1,
     {1},
     BuilderSeparator::kSlash,
     false,
     0},  // 75
    {ElementBuilderId::kStreetNameNumberSubBuildings,
     3,
     {1, 1, 2},
     BuilderSeparator::kSlash,
     false,
     0},  // 76
    {ElementBuilderId::kStreetNumberSlashSubBuilding,
     2,
     {1, 1},
     BuilderSeparator::kSlash,
     false,
     0},  // 77
    {ElementBuilderId::kStreetNumberSubBuilding,
     2,
     {1, 1},
     BuilderSeparator::kSlash,
     false,
     0},  // 78
    {ElementBuilderId::kStreetNumberSubBuildings,
     3,
     {1, 1, 2},
     BuilderSeparator::kSlash,
     false,
     0},  // 79
    {ElementBuilderId::kStreetNumberSubBuilding,
     2,
     {1, 1},
     BuilderSeparator::kHyphen,
     false,
     0},                                                                                       // 80
    {ElementBuilderId::kStreetBuildingNumber, 2, {1, 1}, BuilderSeparator::kSlash, false, 0},  // 81
    {ElementBuilderId::kStreetThenDependentLocalities,
     1,
     {1},
     BuilderSeparator::kSpace,
     false,
     0},                                                                                     // 82
    {ElementBuilderId::kStreetThenLocality, 2, {1, 4}, BuilderSeparator::kSpace, false, 0},  // 83
    {ElementBuilderId::kStreetThenLocality,
     2,
     {1, 8},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 84
    {ElementBuilderId::kStreetThenLocality,
     2,
     {1, 2},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 85
    {ElementBuilderId::kStreetThenDependentLocalities,
     1,
     {1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 86
    {ElementBuilderId::kStreetThenDeliveryService,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},  // 87
    {ElementBuilderId::kBuildingThenDeliveryService,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},                                                                                      // 88
    {ElementBuilderId::kBuildingThenSubBuilding, 1, {1}, BuilderSeparator::kNone, false, 0},  // 89
    {ElementBuilderId::kBuildingThenSubBuildingPair,
     1,
     {1},
     BuilderSeparator::kSpace,
     false,
     0},  // 90
    {ElementBuilderId::kBuildingWithSubBuildings,
     1,
     {1},
     BuilderSeparator::kSpace,
     false,
     0},  // 91
    {ElementBuilderId::kBuildingWithSubBuildings,
     1,
     {1},
     BuilderSeparator::kCommaSpace,
     false,
     0},  // 92
    {ElementBuilderId::kBuildingThenLocality,
     2,
     {1, 0x80},
     BuilderSeparator::kNone,
     false,
     0},  // 93
    {ElementBuilderId::kBuildingPartsThenLocality,
     2,
     {1, 4},
     BuilderSeparator::kNone,
     false,
     0},  // 94
    {ElementBuilderId::kBuildingPartsThenStreet,
     2,
     {1, 1},
     BuilderSeparator::kNone,
     false,
     0},  // 95
    {ElementBuilderId::kBuildingPartsThenStreet,
     2,
     {1, 2},
     BuilderSeparator::kNone,
     false,
     0},                                                                                       // 96
    {ElementBuilderId::kStreetNumberThenBuilding, 1, {1}, BuilderSeparator::kNone, false, 0},  // 97
    {ElementBuilderId::kSubBuildingPartsThenBuilding,
     2,
     {1, 1},
     BuilderSeparator::kNone,
     false,
     0},  // 98
    {ElementBuilderId::kMarkedDeliveryServiceThenDeliveryService,
     1,
     {1},
     BuilderSeparator::kNone,
     false,
     0},  // 99
    {ElementBuilderId::kDeliveryServiceByLevel,
     1,
     {0x20000},
     BuilderSeparator::kNone,
     false,
     0},                                                                            // 100
    {ElementBuilderId::kMarkerStreets, 0, {}, BuilderSeparator::kSpace, false, 0},  // 101
    {ElementBuilderId::kMarkerStreetsThenStreet,
     1,
     {1},
     BuilderSeparator::kSpace,
     false,
     0},  // 102
    {ElementBuilderId::kMarkerStreetsThenStreet,
     1,
     {2},
     BuilderSeparator::kSpace,
     false,
     0},                                                                              // 103
    {ElementBuilderId::kLocalityByLevel, 1, {2}, BuilderSeparator::kNone, false, 0},  // 104
    {ElementBuilderId::kLocalityByLevel, 1, {4}, BuilderSeparator::kNone, false, 0},  // 105
    {ElementBuilderId::kStreetNumberThenLocality,
     2,
     {1, 4},
     BuilderSeparator::kNone,
     false,
     0},  // 106
    {ElementBuilderId::kLocalityThenDeliveryService,
     2,
     {1, 1},
     BuilderSeparator::kSpace,
     false,
     0},                                                                                 // 107
    {ElementBuilderId::kLocalityByLevel, 1, {0x80}, BuilderSeparator::kNone, false, 0},  // 108
    {ElementBuilderId::kLocalityStreetBuildingSubBuildings,
     0,
     {},
     BuilderSeparator::kCommaSpace,
     false,
     0},                                                                                   // 109
    {ElementBuilderId::kRecordSeparatedGroups, 0, {}, BuilderSeparator::kNone, false, 0},  // 110
    {ElementBuilderId::kRecordSeparatedChain, 0, {}, BuilderSeparator::kNone, false, 0},   // 111
    {ElementBuilderId::kStreetNamesNumberThenBuilding,
     0,
     {},
     BuilderSeparator::kNone,
     false,
     0},  // 112
    {ElementBuilderId::kAllStreetsBuildingsSubBuildings,
     0,
     {},
     BuilderSeparator::kNone,
     false,
     0},  // 113
    {ElementBuilderId::kStreetsBuildingsSubBuildingsPlain,
     0,
     {},
     BuilderSeparator::kNone,
     false,
     0},                                                                                   // 114
    {ElementBuilderId::kNewEmptyList, 0, {}, BuilderSeparator::kNone, false, 0},           // 115
    {ElementBuilderId::kAllStreetsWithNumbers, 0, {}, BuilderSeparator::kNone, false, 0},  // 116
    {ElementBuilderId::kAllStreetsOrBuildings, 0, {}, BuilderSeparator::kNone, false, 2},  // 117
};

namespace {

// Checks what the row initialisers cannot enforce by themselves: that mask count and masks agree,
// that a street lookup has its one mask, and that two anchor rows sit at their index. It stops at
// the first violation. Whether the masks and separator of a row suit its builder is outside its
// scope; that depends on the arguments the matching case in BuildElementItems passes on, so a new
// row has to be compared with that case by hand.
constexpr bool CodesAreWellFormed() {
  // The bound is inclusive because the array has kMaxElementCode + 1 elements: codes 0 to 117 make
  // 118 rows.
  for (std::uint32_t c = 0; c <= kMaxElementCode; ++c) {
    const ElementCode& e = ElementCodeTable[c];
    // This test has to stand before the inner loop. With a count of 4 that loop would start at 4,
    // run no turn and let the row pass, although a row has room for three masks only.
    if (e.maskCount > 3) return false;
    // Walks the masks behind the counted ones. Code 14 has count 2 and masks 1 and 2, so only
    // masks[2] is looked at; code 0 has count 0, so all three are; code 37 has count 3, so the
    // loop does not run. The counted masks themselves are not compared with anything, so a 0 among
    // them would pass.
    for (int m = e.maskCount; m < 3; ++m) {
      // A mask behind the count means that count and list contradict each other, as a count of 1
      // with the masks 1 and 2 would. BuildElementItems copies all three masks without reading the
      // count, and this rule is what lets it take an unused one as 0.
      if (e.masks[m] != 0) return false;
    }
    // The street lookup in BuildElementItems runs on masks[0] alone, so a row that asks for it
    // must have exactly one mask: none would mean a lookup with 0, and a second would play no part
    // in it. It must also name a builder, since kNone would drop the entry found. Codes 10, 12 and
    // 13 set the flag and meet both conditions with the masks 1, 1 and 2.
    if (e.looksUpStreet && (e.builder == ElementBuilderId::kNone || e.maskCount != 1)) {
      return false;
    }
  }
  // Pins two rows to their index. Row 0 has to be kNone because ElementCodeOf sends codes beyond
  // the table there. Row 115, close to the end, reveals a shift: if a row were inserted at 50 and
  // the array enlarged to match, kNewEmptyList would move to 116, index 115 would hold
  // kStreetsBuildingsSubBuildingsPlain, and the check would fail. Two rows swapped between the
  // anchors go unnoticed, so the number comments beside the rows need to be kept right as well.
  return ElementCodeTable[0].builder == ElementBuilderId::kNone &&
         ElementCodeTable[115].builder == ElementBuilderId::kNewEmptyList;
}
// Runs the check during compilation, so a malformed row stops the build and costs nothing at run
// time. This works only while the table and the function are both constexpr and the table is
// defined above. A failure does not say which code is at fault; the rows edited last are the place
// to look.
static_assert(CodesAreWellFormed());

}  // namespace

// Accepts any 32-bit value and always returns a row. A caller cannot tell an unknown code from
// code 0 by the result, as both give the same kNone row. The reference points into the constant
// table, which lives as long as the program, so it may be kept and needs no release.
const ElementCode& ElementCodeOf(std::uint32_t code) noexcept {
  // The comparison picks the index before the array is touched: 117 reads the last row, 118
  // becomes 0. The code is unsigned, so one upper bound is enough; a negative number converted on
  // the way in arrives as a very large value and also ends at row 0.
  return ElementCodeTable[code <= kMaxElementCode ? code : 0];
}

// Gives the separator as plain text, where SeparatorOf in the dispatcher makes the same choice
// among UniString values. The two switches are independent, so a new separator kind needs a case
// in both. The views refer to string literals, which exist for the whole run, so a caller may keep
// them without copying.
std::string_view BuilderSeparatorText(BuilderSeparator separator) noexcept {
  switch (separator) {
    case BuilderSeparator::kSpace:
      return " ";
    case BuilderSeparator::kCommaSpace:
      return ", ";
    case BuilderSeparator::kSlash:
      return "/";
    case BuilderSeparator::kHyphen:
      return "-";
    // Three characters, unlike the bare hyphen above. Codes 58, 66 and 67 use this one, while
    // codes 31, 40, 74 and 80 use kHyphen, so exchanging the two kinds in a row changes the blanks
    // around the hyphen in the finished line.
    case BuilderSeparator::kSpacedHyphen:
      return " - ";
    // Covers kNone and any value without a case of its own. Because of this default, a compiler's
    // check for unhandled enum values may stay silent when a kind is added, and the new kind would
    // yield no text until it gets a case above.
    default:
      // A default-made view has length 0 and a null data pointer, so callers should go by its size
      // and not hand data() to a function that expects a terminated string.
      return {};
  }
}

}  // namespace QV
