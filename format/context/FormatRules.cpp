// The format-rule selectors (see FormatRules.h).
#include "format/context/FormatRules.h"

namespace QV {

namespace {

// The conditions every item table shares.
bool AddressTypeAnyBit(const FormatRuleInputs& in, std::uint32_t v) {
  // The false asks for a match on any common bit: 0x81 accepts a type having 0x80 or 0x01. Zero is
  // let through first, as it stands for no condition.
  return v == 0 || in.conditions.MatchRecordFlags(v, false);
}
// The true asks for an exact match, as used by the delivery, formatted-line and locality-line
// rules.
bool AddressTypeExact(const FormatRuleInputs& in, std::uint32_t v) {
  return v == 0 || in.conditions.MatchRecordFlags(v, true);
}
bool ScriptMask(const FormatRuleInputs& in, std::uint32_t v) {
  return v == 0 || in.conditions.MatchScriptMask(in.preferredScript, v);
}
bool RecordFlags(const FormatRuleInputs& in, std::uint32_t v) {
  return v == 0 || in.conditions.MatchRecordFlags2(v);
}
// Any non-zero value demands CERTIFIED mode. Unlike the mode slot of the strategy rules, this
// field cannot ask for the other modes only.
bool NeedsCertified(const FormatRuleInputs& in, std::uint32_t v) { return v == 0 || in.certified; }
bool AtLeast(std::uint64_t have, std::uint32_t v) { return v == 0 || have >= v; }
bool EqualsCount(std::uint64_t have, std::uint32_t v) { return v == 0 || have == v; }
// The caller computes the first argument before the call, even when v is 0. Conditions written out
// as "field == 0 || test" skip the test instead.
bool Flag(bool holds, std::uint32_t v) { return v == 0 || holds; }

// Counts the conditions of a rule, not their values: a street row with level mask 0xC000 and
// kMinParts 1 weighs 2. The pointer must not be null and must cover `fields` values.
std::uint32_t Weight(const std::uint32_t* rule, std::uint32_t fields) {
  std::uint32_t w = 0;
  for (std::uint32_t i = 0; i < fields; ++i) w += rule[i] != 0;
  return w;
}

// Like the other helpers for one group, this relies on ItemRuleHolds having checked the row and
// the record for null. The entry number goes on to the record and the conditions unchecked.
bool ContactRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = ContactRuleField;
  const AddressRecord& r = *in.conditions.Record();
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.ContactAtLevel(e, f[F::kLevelMask])) &&
         Flag(r.IsContactElementListEmpty(e, 10), f[F::kList10Empty]) &&
         Flag(r.IsContactElementListEmpty(e, 7), f[F::kList7Empty]) &&
         Flag(r.IsContactElementListEmpty(e, 2), f[F::kList2Empty]) &&
         Flag(r.IsContactElementListEmpty(e, 3), f[F::kList3Empty]) &&
         Flag(r.IsContactElementListEmpty(e, 4), f[F::kList4Empty]) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]);
}

bool OrganizationRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = OrganizationRuleField;
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.OrganizationAtLevel(e, f[F::kLevelMask])) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]);
}

// Combines tests on the entry (level, parts, list 9) with one on the record as a whole, the number
// of streets.
bool StreetRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = StreetRuleField;
  const AddressRecord& r = *in.conditions.Record();
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.StreetAtLevel(e, f[F::kLevelMask])) &&
         AtLeast(r.GetStreetPartCount(e), f[F::kMinParts]) &&
         AtLeast(r.GetStreetCount(), f[F::kMinStreets]) && ScriptMask(in, f[F::kScriptMask]) &&
         RecordFlags(in, f[F::kRecordFlags]) && NeedsCertified(in, f[F::kNeedsCertified]) &&
         Flag(in.conditions.StreetHasList9(e), f[F::kList9NotEmpty]);
}

bool DeliveryServiceRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = DeliveryServiceRuleField;
  const AddressRecord& r = *in.conditions.Record();
  // Completeness and parts are tested also when 0.
  const bool bare = in.conditions.IsDeliveryServiceBare(e, false);
  // Computed up front because both states matter whatever the rule says: a 0 in kParts rejects an
  // entry that has parts, instead of ignoring them.
  const bool hasParts = r.GetDeliveryServicePartCount(e) != 0;
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.DeliveryServiceAtLevel(e, f[F::kLevelMask])) &&
         (f[F::kCompleteness] == 0 ? bare : !bare) && (f[F::kParts] == 0 ? !hasParts : hasParts) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]);
}

// The part count is that of entry e, while the building count covers the record, so one rule can
// ask for both.
bool BuildingRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = BuildingRuleField;
  const AddressRecord& r = *in.conditions.Record();
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.BuildingAtLevel(e, f[F::kLevelMask])) &&
         AtLeast(r.GetBuildingPartCount(e), f[F::kMinParts]) &&
         AtLeast(r.GetBuildingCount(), f[F::kMinBuildings]) &&
         Flag(in.conditions.BuildingHasPartsWithAttrBit5(e), f[F::kPartsWithAttrBit5]) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]);
}

bool SubBuildingRuleHolds(const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  using F = SubBuildingRuleField;
  const AddressRecord& r = *in.conditions.Record();
  // Units are counted only when the rule sets kMinUnits, and the ordinal form is examined only
  // when kOrdinalForm is set.
  return AddressTypeAnyBit(in, f[F::kAddressType]) &&
         (f[F::kLevelMask] == 0 || in.conditions.SubBuildingAtLevel(e, f[F::kLevelMask], false)) &&
         AtLeast(r.GetSubBuildingPartCount(e), f[F::kMinParts]) &&
         (f[F::kMinUnits] == 0 ||
          AtLeast(in.conditions.CountSubBuildingsForRules(), f[F::kMinUnits])) &&
         (f[F::kOrdinalForm] == 0 || in.conditions.IsSubBuildingOrdinalForm(e)) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]);
}

// Locality, Province and PostalCode rules: address type, level, script,
// flags, certified (the locality and province tables carry an unused sixth
// field).
template <typename AtLevel>
bool AreaRuleHolds(const std::uint32_t* f, const FormatRuleInputs& in, AtLevel atLevel) {
  // The columns are read by bare position, so the three tables must agree on the order type,
  // level, script, flags, certified. The level test differs by element and comes in as a callable
  // that already holds the entry.
  return AddressTypeAnyBit(in, f[0]) && (f[1] == 0 || atLevel(f[1])) && ScriptMask(in, f[2]) &&
         RecordFlags(in, f[3]) && NeedsCertified(in, f[4]);
}

bool LocalityLineRuleHolds(const std::uint32_t* f, const FormatRuleInputs& in) {
  using F = LocalityLineRuleField;
  const FormatConditions& c = in.conditions;
  const AddressRecord& r = *c.Record();
  // No entry is involved; all tests read the record or the settings. For list 2, the province
  // count is checked first so that province 0 is only asked about when it exists.
  return AddressTypeExact(in, f[F::kAddressTypeExact]) &&
         AtLeast(r.GetPostalCodeCount(), f[F::kMinPostalCodes]) &&
         (f[F::kMinProvinces] == 0 || AtLeast(c.GetProvinceCountForRules(), f[F::kMinProvinces])) &&
         Flag(r.GetProvinceCount() != 0 && !r.IsProvinceElementListEmpty(0, 2),
              f[F::kProvinceHasList2]) &&
         (f[F::kLocalityIsProvince] == 0 || c.LocalityEqualsProvince()) &&
         EqualsCount(r.GetLocalityCount(), f[F::kLocalityCount]) &&
         ScriptMask(in, f[F::kScriptMask]) && RecordFlags(in, f[F::kRecordFlags]) &&
         NeedsCertified(in, f[F::kNeedsCertified]) &&
         (f[F::kManila] == 0 || c.IsManilaLocality()) &&
         (f[F::kAddressTypeBit18] == 0 || c.TestLevelFlag(1));
}

// The walk shared by all selectors: candidates from the last to the first,
// the first of the heaviest accepted one wins. Returns the winning index or
// -1 when none was accepted.
template <typename Holds, typename WeightOf>
std::int64_t ChooseCandidate(std::uint32_t count, Holds holds, WeightOf weightOf) {
  // The signed 64-bit type holds every 32-bit index and still leaves -1 free for "none accepted".
  std::int64_t best = -1;
  std::uint32_t bestWeight = 0;
  // The index is lowered after the comparison, so the walk covers count - 1 down to 0, ends
  // without unsigned wrap-around and does nothing for a count of 0.
  for (std::uint32_t j = count; j-- > 0;) {
    // This must come before the weighing: a rule id outside its table yields a null row, which the
    // holds test rejects and Weight would dereference.
    if (!holds(j)) continue;
    const std::uint32_t w = weightOf(j);
    // The strict comparison keeps the candidate met first on a tie, which is the one listed last.
    // The test for best < 0 lets a rule of weight 0 win when it is alone. For accepted weights 2,
    // 3, 3, 1 at indexes 0-3 the walk takes index 3, then 2, and stays there.
    if (best < 0 || w > bestWeight) {
      best = j;
      bestWeight = w;
    }
  }
  return best;
}

// Serves the three strategy sets, whose records differ only in length; the array type supplies the
// number of slots to weigh. A mode slot of 2 adds to the weight while 0 does not, so outside
// CERTIFIED mode a rule for every mode beats an otherwise equal rule with mode 0.
template <typename Rule, typename Holds>
std::uint32_t SelectStrategyOf(const Rule* rules, std::uint32_t count, Holds holds) {
  if (rules == nullptr) return 0;
  // Candidates past the limit are never looked at: of 25 rules only indexes 0-19 compete, although
  // the walk favours later ones.
  if (count > kMaxStrategies) count = kMaxStrategies;
  const std::int64_t best = ChooseCandidate(
      count, [&](std::uint32_t j) { return holds(rules[j]); },
      [&](std::uint32_t j) { return Weight(rules[j].data(), rules[j].size()); });
  // An answer of 0 means either that candidate 0 won or that nothing was accepted; callers cannot
  // tell the two apart.
  return best < 0 ? 0 : static_cast<std::uint32_t>(best);
}

}  // namespace

// Usable on its own, hence the null test for the record; without a record no rule holds, not even
// one without conditions. An all-zero rule still has one condition, since mode 0 admits it only
// outside CERTIFIED mode.
bool RecipientRuleHolds(const RecipientRule& s, const FormatRuleInputs& in) {
  const FormatConditions& c = in.conditions;
  if (c.Record() == nullptr) return false;
  const AddressRecord& r = *c.Record();
  return AddressTypeAnyBit(in, s[0]) && Flag(r.GetContactCount() != 0, s[1]) &&
         Flag(r.GetOrganizationCount() != 0, s[2]) &&
         Flag(c.CountOrganizationsWithList4() != 0, s[3]) && ScriptMask(in, s[4]) &&
         RecordFlags(in, s[5]) && ModeAdmits(s[6], in.certified);
}

bool DeliveryRuleHolds(const DeliveryRule& s, const FormatRuleInputs& in) {
  const FormatConditions& c = in.conditions;
  if (c.Record() == nullptr) return false;
  const AddressRecord& r = *c.Record();
  if (!AddressTypeExact(in, s[0])) return false;
  // Only the range matters, not the exact number: 1 and 254 both ask for at least one street, 255
  // asks for none or a bare one, and 256 or more rejects the rule.
  if (s[1] != 0) {
    const bool ok =
        s[1] == 255 ? c.IsStreetAbsentOrBare(255) : s[1] < 255 && r.GetStreetCount() != 0;
    if (!ok) return false;
  }
  // Presence and count are separate slots: slot 4 set to 1 accepts one or more delivery services,
  // slot 5 set to 1 accepts exactly one. Slot 10 also requires a non-zero unit count before the
  // value test is asked. Slot 17 is the only one that looks at the input record besides the
  // result.
  return EqualsCount(r.GetStreetCount(), s[2]) && (s[3] == 0 || c.StreetsAtLevelsHaveParts(s[3])) &&
         Flag(r.GetDeliveryServiceCount() != 0, s[4]) &&
         EqualsCount(r.GetDeliveryServiceCount(), s[5]) &&
         (s[6] == 0 || c.TestBuildingPresence(s[6])) && EqualsCount(r.GetBuildingCount(), s[7]) &&
         (s[8] == 0 || c.BuildingsAtLevelsHaveParts(s[8])) &&
         (s[9] == 0 || c.BuildingsAtLevelsArePartsOnly(s[9])) &&
         (s[10] == 0 ||
          (c.CountSubBuildingsForRules() != 0 && c.SubBuildingsAtLevelsHaveValue(s[10]))) &&
         (s[11] == 0 || c.CountSubBuildingsForRules() == s[11]) &&
         (s[12] == 0 || c.SubBuildingsAtLevelsHaveParts(s[12])) &&
         (s[13] == 0 || c.SubBuildingsAtLevelsArePartsOnly(s[13])) && ScriptMask(in, s[14]) &&
         RecordFlags(in, s[15]) && ModeAdmits(s[16], in.certified) &&
         (s[17] == 0 || c.HasSlashSubBuildingNotation(s[17], in.inputRecord)) &&
         (s[18] == 0 || c.IsManilaLocality());
}

bool StrategyRuleHolds(const StrategyRule& s, const FormatRuleInputs& in) {
  const FormatConditions& c = in.conditions;
  if (c.Record() == nullptr) return false;
  const AddressRecord& r = *c.Record();
  // Slots 1-4 are exact counts where 0 means no condition, so a rule cannot demand that an element
  // is absent. Slot 4 uses the plain sub-building count, whereas delivery rules compare the unit
  // count made for rules. Slots 11-13 test three separate address-type bits.
  return AddressTypeExact(in, s[0]) && EqualsCount(r.GetStreetCount(), s[1]) &&
         EqualsCount(r.GetDeliveryServiceCount(), s[2]) &&
         EqualsCount(r.GetBuildingCount(), s[3]) && EqualsCount(r.GetSubBuildingCount(), s[4]) &&
         (s[5] == 0 || c.IsLocalityProvinceName()) && (s[6] == 0 || c.IsManilaLocality()) &&
         Flag(c.TestRecordFlag17(), s[7]) && ScriptMask(in, s[8]) && RecordFlags(in, s[9]) &&
         ModeAdmits(s[10], in.certified) && Flag(c.TestLevelFlag(1), s[11]) &&
         Flag(c.TestLevelFlag(2), s[12]) && Flag(c.TestLevelFlag(4), s[13]);
}

bool ItemRuleHolds(int group, const std::uint32_t* f, std::uint64_t e, const FormatRuleInputs& in) {
  const FormatConditions& c = in.conditions;
  // A null row is an expected input: it is what the table view returns for a rule id it does not
  // have, and the candidate is then simply refused.
  if (f == nullptr || c.Record() == nullptr) return false;
  switch (group) {
    case kContactGroup:
      return ContactRuleHolds(f, e, in);
    case kOrganizationGroup:
      return OrganizationRuleHolds(f, e, in);
    case kStreetGroup:
      return StreetRuleHolds(f, e, in);
    case kDeliveryServiceGroup:
      return DeliveryServiceRuleHolds(f, e, in);
    case kBuildingGroup:
      return BuildingRuleHolds(f, e, in);
    case kSubBuildingGroup:
      return SubBuildingRuleHolds(f, e, in);
    case kLocalityGroup:
      // The lambda binds the entry and the level test of this element, so that AreaRuleHolds needs
      // to know neither.
      return AreaRuleHolds(f, in, [&](std::uint32_t m) { return c.LocalityAtLevel(e, m); });
    case kProvinceGroup:
      return AreaRuleHolds(f, in, [&](std::uint32_t m) { return c.ProvinceAtLevel(e, m); });
    case kPostalCodeGroup:
      return AreaRuleHolds(f, in, [&](std::uint32_t m) { return c.PostalCodeAtLevel(e, m); });
    case kLocalityLineGroup:
      // The entry is dropped here, which is why SelectLocalityLineVariant can pass kNotFound.
      return LocalityLineRuleHolds(f, in);
    default:
      return false;
  }
}

std::uint32_t SelectRecipientStrategy(const RecipientRule* rules, std::uint32_t count,
                                      const FormatRuleInputs& inputs) {
  // Returns a position in `rules`, not a weight or an id, so the order of the candidates is part
  // of the meaning of the result.
  return SelectStrategyOf(rules, count,
                          [&](const RecipientRule& s) { return RecipientRuleHolds(s, inputs); });
}

std::uint32_t SelectDeliveryStrategy(const DeliveryRule* rules, std::uint32_t count,
                                     const FormatRuleInputs& inputs) {
  return SelectStrategyOf(rules, count,
                          [&](const DeliveryRule& s) { return DeliveryRuleHolds(s, inputs); });
}

std::uint32_t SelectStrategy(const StrategyRule* rules, std::uint32_t count,
                             const FormatRuleInputs& inputs) {
  return SelectStrategyOf(rules, count,
                          [&](const StrategyRule& s) { return StrategyRuleHolds(s, inputs); });
}

std::uint64_t SelectItemVariant(int group, const ItemRuleGroup& rules, std::uint64_t entry,
                                const FormatRuleInputs& inputs) {
  // Gives the row for each rule id and the width to weigh it with, both from the same group
  // number.
  const ItemRuleTableView table = ItemRuleTableOf(group);
  // Leaves before `rules` is read, so an unknown group answers 0 even if the group record holds
  // values.
  if (table.group < 0) return 0;
  std::uint32_t count = rules.ruleCount;
  // Keeps the winning index inside the fixed values array of 64 slots. The ids are read up to the
  // same limit, so ruleIds must point to at least that many.
  if (count > kItemRuleValueSlots) count = kItemRuleValueSlots;
  // An unfilled group has zeroed values, which makes the answer 0; a group with values but no rule
  // ids answers its first value.
  if (count == 0 || rules.ruleIds == nullptr) return rules.values[0];
  const std::int64_t best = ChooseCandidate(
      count,
      [&](std::uint32_t j) {
        // ruleIds and values run in parallel: the id at position j guards the value at position j.
        return ItemRuleHolds(group, table.Rule(rules.ruleIds[j]), entry, inputs);
      },
      [&](std::uint32_t j) { return Weight(table.Rule(rules.ruleIds[j]), table.fieldCount); });
  // The fallback is the first value even if its own rule failed, so the value at position 0 serves
  // as the group's default.
  return best < 0 ? rules.values[0] : rules.values[best];
}

}  // namespace QV
