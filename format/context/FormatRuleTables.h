// The static rule tables of the item-rule groups: for every result element
// (and for the country-specific locality line) the rules that may admit one
// of its format variants.
//
// A rule is a row of unsigned 32-bit fields, each a condition on the result
// record or the output settings; 0 sets no condition, except where a field
// says it is always tested. Rule ids are 1-based positions in the table of
// their group: id 1 is row 0. The conditions are evaluated by the selectors
// of FormatRules.h.
//
// Everything here is constant data, shared by all threads.

#ifndef QV_FORMAT_CONTEXT_FORMATRULETABLES_H
#define QV_FORMAT_CONTEXT_FORMATRULETABLES_H

#include <cstdint>

namespace QV {

// The ten item-rule groups, in the order a country's groups are stored.
enum ItemRuleGroupKind : int {
  // The numbers are the group arguments of ItemRuleTableOf, SelectItemVariant and ItemRuleHolds,
  // so they must stay in step with the stored order. A new group needs its own case in both
  // switches below and in ItemRuleHolds; without one, its rules admit nothing.
  kContactGroup = 0,
  kOrganizationGroup = 1,
  kStreetGroup = 2,
  kDeliveryServiceGroup = 3,
  kBuildingGroup = 4,
  kSubBuildingGroup = 5,
  kLocalityGroup = 6,
  kProvinceGroup = 7,
  kPostalCodeGroup = 8,
  kLocalityLineGroup = 9,
  // One past the last group, not a group itself: ItemRuleTableOf(10) returns the empty view.
  kItemRuleGroupCount = 10,
};

// ContactRules: 16 rules of 10 fields.
struct ContactRuleField {
  // Column indexes into a row. Being scoped to the struct, kAddressType and the like can sit at
  // different columns in different tables. kCount, placed last, comes out as the row width.
  enum : int {
    kAddressType,
    kLevelMask,
    kList10Empty,
    kList7Empty,
    kList2Empty,
    kList3Empty,
    kList4Empty,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kCount
  };
};
// Adding or removing a field name without changing this number and the row width of the table
// stops the build here.
static_assert(ContactRuleField::kCount == 10);

// Rules 1-5, 6-10 and 11-15 repeat one ladder for no level, level mask 2 and level mask 4; each
// step requires one more list to be empty and so weighs one more. Suppose a group offers rules
// 1-10 and mask 2 holds for a contact whose lists 7 and 2 are empty but list 3 is not: rules 1, 2,
// 3, 6, 7 and 8 hold with weights 0, 1, 2, 1, 2 and 3, and rule 8 wins.
inline constexpr std::uint32_t ContactRules[16][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 1
    {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},     // 2
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 0},     // 3
    {0, 0, 0, 1, 1, 1, 0, 0, 0, 0},     // 4
    {0, 0, 0, 1, 1, 1, 1, 0, 0, 0},     // 5
    {0, 2, 0, 0, 0, 0, 0, 0, 0, 0},     // 6
    {0, 2, 0, 1, 0, 0, 0, 0, 0, 0},     // 7
    {0, 2, 0, 1, 1, 0, 0, 0, 0, 0},     // 8
    {0, 2, 0, 1, 1, 1, 0, 0, 0, 0},     // 9
    {0, 2, 0, 1, 1, 1, 1, 0, 0, 0},     // 10
    {0, 4, 0, 0, 0, 0, 0, 0, 0, 0},     // 11
    {0, 4, 0, 1, 0, 0, 0, 0, 0, 0},     // 12
    {0, 4, 0, 1, 1, 0, 0, 0, 0, 0},     // 13
    {0, 4, 0, 1, 1, 1, 0, 0, 0, 0},     // 14
    {0, 4, 0, 1, 1, 1, 1, 0, 0, 0},     // 15
    {0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 16
};

// OrganizationRules: 3 rules of 5 fields.
struct OrganizationRuleField {
  enum : int { kAddressType, kLevelMask, kScriptMask, kRecordFlags, kNeedsCertified, kCount };
};
static_assert(OrganizationRuleField::kCount == 5);

// Every row tests a level, so an organization at none of the tested levels is admitted by no rule
// and gets the group's first value.
inline constexpr std::uint32_t OrganizationRules[3][5] = {
    {0, 1, 0, 0, 0},  // 1
    {0, 2, 0, 0, 0},  // 2
    {0, 4, 0, 0, 0},  // 3
};

// StreetRules: 27 rules of 8 fields.
struct StreetRuleField {
  // kMinParts looks at the parts of the entry being formatted, kMinStreets at the number of
  // streets in the whole record. Both are lower limits, so 1 means one or more.
  enum : int {
    kAddressType,
    kLevelMask,
    kMinParts,
    kMinStreets,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kList9NotEmpty,
    kCount
  };
};
static_assert(StreetRuleField::kCount == 8);

// Rule 1 has no condition and weighs 0, so it wins only when no other offered rule holds. Rules
// 4-20 each test one level bit. Rule 21 joins the bits of rules 18 and 19 (0x4000 | 0x8000 =
// 0xC000) yet weighs 2 like them, because weight counts fields and not bits; among these three the
// one listed last in the group wins a tie.
inline constexpr std::uint32_t StreetRules[27][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},        // 1
    {0, 0, 1, 0, 0, 0, 0, 0},        // 2
    {0, 0, 1, 0, 0, 1, 0, 0},        // 3
    {0, 1, 1, 0, 0, 0, 0, 0},        // 4
    {0, 2, 1, 0, 0, 0, 0, 0},        // 5
    {0, 4, 1, 0, 0, 0, 0, 0},        // 6
    {0, 8, 1, 0, 0, 0, 0, 0},        // 7
    {0, 16, 1, 0, 0, 0, 0, 0},       // 8
    {0, 32, 1, 0, 0, 0, 0, 0},       // 9
    {0, 64, 1, 0, 0, 0, 0, 0},       // 10
    {0, 0x80, 1, 0, 0, 0, 0, 0},     // 11
    {0, 0x100, 1, 0, 0, 0, 0, 0},    // 12
    {0, 0x200, 1, 0, 0, 0, 0, 0},    // 13
    {0, 0x400, 1, 0, 0, 0, 0, 0},    // 14
    {0, 0x800, 1, 0, 0, 0, 0, 0},    // 15
    {0, 0x1000, 1, 0, 0, 0, 0, 0},   // 16
    {0, 0x2000, 1, 0, 0, 0, 0, 0},   // 17
    {0, 0x4000, 1, 0, 0, 0, 0, 0},   // 18
    {0, 0x8000, 1, 0, 0, 0, 0, 0},   // 19
    {0, 0x10000, 1, 0, 0, 0, 0, 0},  // 20
    {0, 0xC000, 1, 0, 0, 0, 0, 0},   // 21
    {0, 0, 1, 0, 0, 8, 0, 0},        // 22
    {0, 0, 0, 0, 0, 0, 0, 1},        // 23
    {0, 0, 1, 0, 0, 0, 0, 1},        // 24
    {0, 0, 1, 0, 0, 32, 0, 0},       // 25
    {0, 0, 1, 0, 0, 4, 0, 0},        // 26
    {0, 0, 1, 0, 14, 0, 0, 0},       // 27
};

// DeliveryServiceRules: 3 rules of 7 fields.
struct DeliveryServiceRuleField {
  // kCompleteness and kParts are the two fields tested even when 0, where 0 demands the opposite
  // state. A zero there still adds nothing to the weight.
  enum : int {
    kAddressType,
    kLevelMask,
    kCompleteness,
    kParts,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kCount
  };
};
static_assert(DeliveryServiceRuleField::kCount == 7);

// The rows exclude one another: rule 1 takes an entry that is not bare and has no parts, rule 2 a
// bare entry with parts, rule 3 an entry that is not bare and has parts. A bare entry without
// parts matches none and falls back to the group's first value.
inline constexpr std::uint32_t DeliveryServiceRules[3][7] = {
    {0, 0, 1, 0, 0, 0, 0},  // 1
    {0, 0, 0, 1, 0, 0, 0},  // 2
    {0, 0, 1, 1, 0, 0, 0},  // 3
};

// BuildingRules: 14 rules of 8 fields.
struct BuildingRuleField {
  // kMinParts concerns the entry, kMinBuildings the count of buildings in the record.
  enum : int {
    kAddressType,
    kLevelMask,
    kMinParts,
    kMinBuildings,
    kPartsWithAttrBit5,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kCount
  };
};
static_assert(BuildingRuleField::kCount == 8);

// Rules 2 and 3 have equal rows, so where a group offers both, the one it lists later wins. A
// building whose parts satisfy the attribute test meets rules 1, 2, 3 and 14 with weights 1, 2, 2
// and 3; rule 14 therefore also beats the level rules 4-13, which weigh 2.
inline constexpr std::uint32_t BuildingRules[14][8] = {
    {0, 0, 0, 1, 0, 0, 0, 0},      // 1
    {0, 0, 1, 1, 0, 0, 0, 0},      // 2
    {0, 0, 1, 1, 0, 0, 0, 0},      // 3
    {0, 1, 1, 0, 0, 0, 0, 0},      // 4
    {0, 2, 1, 0, 0, 0, 0, 0},      // 5
    {0, 4, 1, 0, 0, 0, 0, 0},      // 6
    {0, 8, 1, 0, 0, 0, 0, 0},      // 7
    {0, 16, 1, 0, 0, 0, 0, 0},     // 8
    {0, 32, 1, 0, 0, 0, 0, 0},     // 9
    {0, 64, 1, 0, 0, 0, 0, 0},     // 10
    {0, 0x80, 1, 0, 0, 0, 0, 0},   // 11
    {0, 0x100, 1, 0, 0, 0, 0, 0},  // 12
    {0, 0x200, 1, 0, 0, 0, 0, 0},  // 13
    {0, 0, 1, 1, 1, 0, 0, 0},      // 14
};

// SubBuildingRules: 4 rules of 8 fields.
struct SubBuildingRuleField {
  // kMinUnits is compared with CountSubBuildingsForRules, not with the plain entry count that
  // strategy rules use.
  enum : int {
    kAddressType,
    kLevelMask,
    kMinParts,
    kMinUnits,
    kOrdinalForm,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kCount
  };
};
static_assert(SubBuildingRuleField::kCount == 8);

// Weights are 0, 1, 1 and 2: the ordinal form (rule 4) beats the plain rules for parts, and rule 1
// remains as the unconditional last choice.
inline constexpr std::uint32_t SubBuildingRules[4][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},  // 1
    {0, 0, 1, 0, 0, 0, 0, 0},  // 2
    {0, 0, 1, 0, 0, 0, 0, 0},  // 3
    {0, 0, 1, 0, 1, 0, 0, 0},  // 4
};

// LocalityRules: 1 rules of 6 fields.
struct LocalityRuleField {
  enum : int {
    kAddressType,
    kLevelMask,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    // No condition reads this column, but Weight spans the full row, so a non-zero value would
    // raise the weight of a rule without narrowing it.
    kUnused,
    kCount
  };
};
static_assert(LocalityRuleField::kCount == 6);

inline constexpr std::uint32_t LocalityRules[1][6] = {
    {0, 1, 0, 0, 0, 0},  // 1
};

// ProvinceRules: 2 rules of 6 fields.
struct ProvinceRuleField {
  // The first five columns must keep the order of the locality and postal code tables, since
  // AreaRuleHolds reads all three by position.
  enum : int {
    kAddressType,
    kLevelMask,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kUnused,
    kCount
  };
};
static_assert(ProvinceRuleField::kCount == 6);

inline constexpr std::uint32_t ProvinceRules[2][6] = {
    {0, 1, 0, 0, 0, 0},  // 1
    {0, 2, 0, 0, 0, 0},  // 2
};

// PostalCodeRules: 9 rules of 5 fields.
struct PostalCodeRuleField {
  enum : int { kAddressType, kLevelMask, kScriptMask, kRecordFlags, kNeedsCertified, kCount };
};
static_assert(PostalCodeRuleField::kCount == 5);

// Rule 1 weighs 1 and the script rules 2-9 weigh 2, so a matching script rule beats the general
// one. Mask 14 in rule 9 joins the masks of rules 2, 3 and 4 (2 + 4 + 8).
inline constexpr std::uint32_t PostalCodeRules[9][5] = {
    {0, 1, 0, 0, 0},     // 1
    {0, 1, 2, 0, 0},     // 2
    {0, 1, 4, 0, 0},     // 3
    {0, 1, 8, 0, 0},     // 4
    {0, 1, 16, 0, 0},    // 5
    {0, 1, 32, 0, 0},    // 6
    {0, 1, 64, 0, 0},    // 7
    {0, 1, 0x80, 0, 0},  // 8
    {0, 1, 14, 0, 0},    // 9
};

// LocalityLineRules: 20 rules of 11 fields.
struct LocalityLineRuleField {
  // The address type is matched exactly here, unlike in the other item tables, where one common
  // bit is enough. kLocalityCount is likewise an exact count, while the two kMin fields are lower
  // limits.
  enum : int {
    kAddressTypeExact,
    kMinPostalCodes,
    kMinProvinces,
    kProvinceHasList2,
    kLocalityIsProvince,
    kLocalityCount,
    kScriptMask,
    kRecordFlags,
    kNeedsCertified,
    kManila,
    kAddressTypeBit18,
    kCount
  };
};
static_assert(LocalityLineRuleField::kCount == 11);

// More specific rows outweigh general ones: with a province whose list 2 is filled, rules 1, 2 and
// 3 hold with weights 0, 1 and 2, and rule 3 wins. Rules 4-6 and 18-20 repeat that ladder with one
// address-type condition added, so each weighs one more than its counterpart.
inline constexpr std::uint32_t LocalityLineRules[20][11] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 1
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},     // 2
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},     // 3
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 4
    {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},     // 5
    {2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},     // 6
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 7
    {0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0},    // 8
    {0, 0, 0, 0, 0, 0, 0xF0, 0, 0, 0, 0},  // 9
    {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 10
    {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // 11
    {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // 12
    {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},     // 13
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 14
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0},     // 15
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},     // 16
    {34, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0},   // 17
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},     // 18
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},     // 19
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1},     // 20
};

// The rule table of a group: its size and its rows by rule id.
struct ItemRuleTableView {
  int group;  // ItemRuleGroupKind; -1 for no table
  std::uint32_t ruleCount;
  // The number of fields Weight reads from a row. Rule returns a bare pointer without a length, so
  // this must equal the width of the group's table.
  std::uint32_t fieldCount;

  // The row of a 1-based rule id; null for 0 and ids past the table.
  constexpr const std::uint32_t* Rule(std::uint32_t id) const {
    // Zero has to be refused before the subtraction, because id - 1 would wrap to the largest
    // unsigned value. In the contact table id 16 gives row 15 and id 17 gives null.
    if (id < 1 || id > ruleCount) return nullptr;
    // The tables have different row widths and so different array types; the switch picks one by
    // name and lets its row decay to a pointer to the first field.
    switch (group) {
      case kContactGroup:
        return ContactRules[id - 1];
      case kOrganizationGroup:
        return OrganizationRules[id - 1];
      case kStreetGroup:
        return StreetRules[id - 1];
      case kDeliveryServiceGroup:
        return DeliveryServiceRules[id - 1];
      case kBuildingGroup:
        return BuildingRules[id - 1];
      case kSubBuildingGroup:
        return SubBuildingRules[id - 1];
      case kLocalityGroup:
        return LocalityRules[id - 1];
      case kProvinceGroup:
        return ProvinceRules[id - 1];
      case kPostalCodeGroup:
        return PostalCodeRules[id - 1];
      case kLocalityLineGroup:
        return LocalityLineRules[id - 1];
      default:
        return nullptr;
    }
  }
};

// Takes both sizes from the array's type, so the view follows a table that grows. The array itself
// is not kept: Rule finds it again through the group number, which must therefore belong to the
// same table.
template <std::uint32_t Rules, std::uint32_t Fields>
constexpr ItemRuleTableView ViewOfRuleTable(int group, const std::uint32_t (&)[Rules][Fields]) {
  return {group, Rules, Fields};
}

// The rule table of group `group` (0-9); an empty view for any other value.
constexpr ItemRuleTableView ItemRuleTableOf(int group) {
  switch (group) {
    case kContactGroup:
      return ViewOfRuleTable(group, ContactRules);
    case kOrganizationGroup:
      return ViewOfRuleTable(group, OrganizationRules);
    case kStreetGroup:
      return ViewOfRuleTable(group, StreetRules);
    case kDeliveryServiceGroup:
      return ViewOfRuleTable(group, DeliveryServiceRules);
    case kBuildingGroup:
      return ViewOfRuleTable(group, BuildingRules);
    case kSubBuildingGroup:
      return ViewOfRuleTable(group, SubBuildingRules);
    case kLocalityGroup:
      return ViewOfRuleTable(group, LocalityRules);
    case kProvinceGroup:
      return ViewOfRuleTable(group, ProvinceRules);
    case kPostalCodeGroup:
      return ViewOfRuleTable(group, PostalCodeRules);
    case kLocalityLineGroup:
      return ViewOfRuleTable(group, LocalityLineRules);
    default:
      // With a rule count of 0, Rule answers null for every id; SelectItemVariant recognizes this
      // view by its negative group.
      return {-1, 0, 0};
  }
}

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_FORMATRULETABLES_H
