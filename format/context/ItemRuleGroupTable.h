// ItemRuleGroupTable: the item-rule groups of every country.
//
// For each CountryIndex there are ten groups (ItemRuleGroupKind order:
// Contact, Organization, Street, DeliveryService, Building, SubBuilding,
// Locality, Province, PostalCode, CountrySpecificLocalityLine). A group offers
// format variants (the set bits of its value mask: bit n-1 is value n) and,
// for the j-th value in ascending order, the id of the rule that admits it
// in the group's rule table (FormatRuleTables.h). Entry 0 is all empty;
// every entry 1 to 250 offers at least one value in every group.
//
// The tables are constant data, shared by all threads; loading a country's
// groups allocates nothing.

#ifndef QV_FORMAT_CONTEXT_ITEMRULEGROUPTABLE_H
#define QV_FORMAT_CONTEXT_ITEMRULEGROUPTABLE_H

#include <array>
#include <cstdint>

#include "format/context/FormatRules.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// One group as stored: its values are expanded when it is loaded.
struct ItemRuleGroupEntry {
  std::uint64_t valueMask;
  std::uint32_t ruleCount;
  const std::uint32_t* ruleIds;
};

using CountryItemRuleGroups = std::array<ItemRuleGroupEntry, kItemRuleGroupCount>;

extern const std::array<CountryItemRuleGroups, kMaxCountryIndex + 1> ItemRuleGroupTable;

// The groups of `country`; the empty entry 0 for any value outside 1 to 250.
const CountryItemRuleGroups& ItemRuleGroupsOf(std::int32_t country) noexcept;

// Copies a stored group into `group` and writes its offered values into
// `values` from slot 0 upwards, ascending; the other slots become 0.
void LoadItemRuleGroup(const ItemRuleGroupEntry& entry, ItemRuleGroup& group) noexcept;
// LoadItemRuleGroup for the ten groups of `country`.
void LoadItemRuleGroups(std::int32_t country,
                        ItemRuleGroup (&groups)[kItemRuleGroupCount]) noexcept;

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_ITEMRULEGROUPTABLE_H
