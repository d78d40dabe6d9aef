// The format-rule selectors: for each composed line the choice of a line
// strategy, and for each element the choice of a format variant, by rules
// on the attached result record and the output settings.
//
// A country offers candidates (line strategies, or the values of an
// item-rule group), each guarded by a rule record. A selector walks the
// candidates from the last to the first, rejects those whose rule fails and
// weighs the others by the number of non-zero slots of their rule; the first
// of the heaviest in that walk wins, so among equal weights the candidate
// listed last wins. Without candidates, or when every rule fails, a strategy
// selector answers 0 and an item selector the group's first value.
//
// Strategy rule records (every slot an unsigned 32-bit value, 0 = no
// condition, except the mode slot: 0 only outside CERTIFIED mode, 1 only in
// CERTIFIED mode, 2 in every mode; any other value accepts in no mode):
//   recipient lines, 7 slots: address type (any bit); a Contact entry; an
//     Organization entry; an Organization with a department; script mask;
//     record flags (header word 3); mode.
//   delivery lines, 19 slots: address type (exact); street presence (1-254
//     some street, 255 none or a bare one); Street count; street parts by
//     level; a DeliveryService entry; DeliveryService count; building
//     presence; Building count; building parts by level; buildings parts
//     only; sub-building with a value; sub-building unit count; sub-building
//     parts by level; sub-buildings parts only; script mask; record flags;
//     mode; the slash sub-building notation of the input; Manila.
//   formatted lines, 14 slots: address type (exact); Street, DeliveryService,
//     Building, SubBuilding counts; locality is a province name; Manila;
//     address-type bit 0x20000; script mask; record flags; mode;
//     address-type bits 0x40000, 0x80000, 0x100000.
//
// The selectors allocate nothing themselves; the few conditions that compare
// texts take working strings from the FormatConditions' allocator.
//
// Thread-safety: pure functions over their arguments.

#ifndef QV_FORMAT_CONTEXT_FORMATRULES_H
#define QV_FORMAT_CONTEXT_FORMATRULES_H

#include <array>
#include <cstdint>

#include "format/context/FormatConditions.h"
#include "format/context/FormatRuleTables.h"
#include "model/AddressRecord.h"

namespace QV {

inline constexpr int kRecipientRuleSlots = 7;
inline constexpr int kDeliveryRuleSlots = 19;
inline constexpr int kStrategyRuleSlots = 14;
// Most candidates a strategy set holds.
inline constexpr std::uint32_t kMaxStrategies = 20;
inline constexpr std::uint32_t kItemRuleValueSlots = 64;

using RecipientRule = std::array<std::uint32_t, kRecipientRuleSlots>;
using DeliveryRule = std::array<std::uint32_t, kDeliveryRuleSlots>;
using StrategyRule = std::array<std::uint32_t, kStrategyRuleSlots>;

// The mode slot values.
enum RuleMode : std::uint32_t {
  kRuleModeNotCertified = 0,
  kRuleModeCertified = 1,
  kRuleModeAny = 2,
};

// What the rules read besides the record that `conditions` holds.
struct FormatRuleInputs {
  const FormatConditions& conditions;
  std::int32_t preferredScript;                // the PreferredScript setting, 0-8
  bool certified;                              // the Mode setting is CERTIFIED
  const AddressRecord* inputRecord = nullptr;  // for the slash notation test
};

// One item-rule group of a country: the values it offers, ascending, and the
// id of the rule (in the group's rule table) that admits each.
struct ItemRuleGroup {
  std::uint64_t valueMask = 0;  // bit n-1 set: value n offered
  std::uint32_t ruleCount = 0;  // set bits of valueMask
  const std::uint32_t* ruleIds = nullptr;
  std::uint64_t values[kItemRuleValueSlots] = {};
};

// The index (0-based) of the chosen strategy among `count` rule records
// (at most kMaxStrategies are read).
std::uint32_t SelectRecipientStrategy(const RecipientRule* rules, std::uint32_t count,
                                      const FormatRuleInputs& inputs);
std::uint32_t SelectDeliveryStrategy(const DeliveryRule* rules, std::uint32_t count,
                                     const FormatRuleInputs& inputs);
std::uint32_t SelectStrategy(const StrategyRule* rules, std::uint32_t count,
                             const FormatRuleInputs& inputs);

// The variant of group `group` (ItemRuleGroupKind) for element entry `entry`
// (255 = none); the group's first value when no rule admits one, 0 for an
// empty group or a group number outside 0-9. Rule ids outside the group's
// table admit nothing.
std::uint64_t SelectItemVariant(int group, const ItemRuleGroup& rules, std::uint64_t entry,
                                const FormatRuleInputs& inputs);

inline std::uint64_t SelectContactVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                          const FormatRuleInputs& in) {
  return SelectItemVariant(kContactGroup, g, entry, in);
}
inline std::uint64_t SelectOrganizationVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                               const FormatRuleInputs& in) {
  return SelectItemVariant(kOrganizationGroup, g, entry, in);
}
inline std::uint64_t SelectStreetVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                         const FormatRuleInputs& in) {
  return SelectItemVariant(kStreetGroup, g, entry, in);
}
inline std::uint64_t SelectDeliveryServiceVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                                  const FormatRuleInputs& in) {
  return SelectItemVariant(kDeliveryServiceGroup, g, entry, in);
}
inline std::uint64_t SelectBuildingVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                           const FormatRuleInputs& in) {
  return SelectItemVariant(kBuildingGroup, g, entry, in);
}
inline std::uint64_t SelectSubBuildingVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                              const FormatRuleInputs& in) {
  return SelectItemVariant(kSubBuildingGroup, g, entry, in);
}
inline std::uint64_t SelectLocalityVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                           const FormatRuleInputs& in) {
  return SelectItemVariant(kLocalityGroup, g, entry, in);
}
inline std::uint64_t SelectProvinceVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                           const FormatRuleInputs& in) {
  return SelectItemVariant(kProvinceGroup, g, entry, in);
}
inline std::uint64_t SelectPostalCodeVariant(const ItemRuleGroup& g, std::uint64_t entry,
                                             const FormatRuleInputs& in) {
  return SelectItemVariant(kPostalCodeGroup, g, entry, in);
}
// The form of the country-specific locality line; it reads no entry.
inline std::uint64_t SelectLocalityLineVariant(const ItemRuleGroup& g, const FormatRuleInputs& in) {
  return SelectItemVariant(kLocalityLineGroup, g, AddressRecord::kNotFound, in);
}

// Whether an item rule of group `group` holds for `entry`, and a strategy
// rule of each set for the attached record (the single tests the selectors
// run; exposed for the tests and the future line builders).
bool ItemRuleHolds(int group, const std::uint32_t* rule, std::uint64_t entry,
                   const FormatRuleInputs& inputs);
bool RecipientRuleHolds(const RecipientRule& rule, const FormatRuleInputs& inputs);
bool DeliveryRuleHolds(const DeliveryRule& rule, const FormatRuleInputs& inputs);
bool StrategyRuleHolds(const StrategyRule& rule, const FormatRuleInputs& inputs);

// Whether the mode slot value admits a rule in the given mode.
constexpr bool ModeAdmits(std::uint32_t mode, bool certified) {
  switch (mode) {
    case kRuleModeNotCertified:
      return !certified;
    case kRuleModeCertified:
      return certified;
    case kRuleModeAny:
      return true;
    default:
      return false;
  }
}

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_FORMATRULES_H
