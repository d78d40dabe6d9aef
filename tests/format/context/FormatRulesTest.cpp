// The format-rule selectors over the per-country tables.
#include <gtest/gtest.h>

#include <vector>

#include "format/context/DeliveryStrategyTable.h"
#include "format/context/FormatRules.h"
#include "format/context/ItemRuleGroupTable.h"
#include "support/ModelTestSupport.h"
#include "support/ResultRecordBuilder.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::ResultRecordBuilder;
using ModelTesting::TestRegion;

// conditions_ keeps a pointer to r, so r has to be declared before it. It starts with country 0,
// and a test calls SetCountry before it relies on the rules of a country.
class FormatRulesTest : public ::testing::Test {
 protected:
  // The defaults are script 1, not certified and no input record. A rule that needs the input
  // lines cannot hold with these inputs, so the test for Austria builds its own.
  FormatRuleInputs Inputs(bool certified = false, std::int32_t script = 1) {
    return FormatRuleInputs{conditions_, script, certified, nullptr};
  }
  // Both steps belong together. If just one were done, the rules of one country would be judged by
  // the conditions of another.
  void SetCountry(std::int32_t country) {
    conditions_.Attach(country, &r);
    LoadItemRuleGroups(country, groups_);
  }
  // The selector takes a plain array of rules, while the list keeps each rule beside its codes.
  // Copying in list order keeps the selected index valid as an index into the list.
  std::vector<DeliveryRule> DeliveryRulesOf(std::int32_t country) {
    const DeliveryStrategyList list = DeliveryStrategiesOf(country);
    std::vector<DeliveryRule> rules;
    for (std::uint32_t i = 0; i < list.count; ++i) rules.push_back(list.entries[i].rule);
    return rules;
  }

  TestRegion region_;
  AddressRecord r{region_.get()};
  ResultRecordBuilder b{r};
  FormatConditions conditions_{region_.get(), 0, &r};
  ItemRuleGroup groups_[kItemRuleGroupCount];
};

// Address type 0x81 is tested for any shared bit, so 0x1, 0x80 and both together fit rule 16,
// which then beats rule 1 by its one condition. Type 0x2 shares no bit with it, and rule 1 is left
// to give value 2.
TEST_F(FormatRulesTest, TheRuleWithMoreConditionsWins) {
  // GBR's Contact group: value 2 under rule 1 (no condition), value 3 under
  // rule 16 (address type 0x81).
  SetCountry(Country::kGBR);
  const std::uint64_t contact = b.Contact(1, {{1, u"SMITH"}});
  EXPECT_EQ(SelectContactVariant(groups_[kContactGroup], contact, Inputs()), 2u);
  for (std::uint32_t type : {0x1u, 0x80u, 0x81u}) {
    b.Header(type, 0, 0);
    EXPECT_EQ(SelectContactVariant(groups_[kContactGroup], contact, Inputs()), 3u) << type;
  }
  b.Header(0x2, 0, 0);
  EXPECT_EQ(SelectContactVariant(groups_[kContactGroup], contact, Inputs()), 2u);
}

// Rules 1 and 2 ask for one condition each, and both hold, as the record has a contact and an
// organization. Rule 0 asks for nothing and weighs less. Moving a rule within a list can therefore
// change the result, even when its conditions stay the same.
TEST_F(FormatRulesTest, AmongEqualWeightsTheLaterCandidateWins) {
  SetCountry(Country::kDEU);
  b.Contact(1, {{1, u"SMITH"}});
  b.Organization(1, {{1, u"ACME"}});
  RecipientRule rules[3] = {};
  rules[0][6] = kRuleModeAny;
  rules[1] = {0, 1, 0, 0, 0, 0, kRuleModeAny};
  rules[2] = {0, 0, 1, 0, 0, 0, kRuleModeAny};
  EXPECT_EQ(SelectRecipientStrategy(rules, 3, Inputs()), 2u);
  // A count of 2 hides the last rule, so the tie is gone and rule 1 wins.
  EXPECT_EQ(SelectRecipientStrategy(rules, 2, Inputs()), 1u);
}

// Entry 0 is the fallback and is returned even when its own rule fails: both recipient rules are
// zero in the mode slot, which refuses certified mode. A result of 0 is therefore no proof that
// rule 0 holds.
TEST_F(FormatRulesTest, EveryRuleFailingGivesEntryZero) {
  SetCountry(Country::kDEU);
  RecipientRule rules[2] = {};  // mode slot 0: only outside CERTIFIED mode
  rules[1][1] = 1;
  EXPECT_EQ(SelectRecipientStrategy(rules, 2, Inputs(true)), 0u);
  StrategyRule formatted[2] = {};
  // This rule has two needs, certified mode and bit 0x20000. The three calls below show that it
  // wins when both are met and that missing either one leads back to entry 0.
  formatted[1][10] = kRuleModeCertified;
  formatted[1][7] = 1;  // address-type bit 0x20000, not set
  EXPECT_EQ(SelectStrategy(formatted, 2, Inputs(true)), 0u);
  b.Header(0x20000, 0, 0);
  EXPECT_EQ(SelectStrategy(formatted, 2, Inputs(true)), 1u);
  EXPECT_EQ(SelectStrategy(formatted, 2, Inputs(false)), 0u);
}

// The third value admits both modes. A number outside the three known ones admits nothing, so a
// wrong entry in a table switches its rule off.
TEST_F(FormatRulesTest, ModeSlot) {
  EXPECT_TRUE(ModeAdmits(kRuleModeNotCertified, false));
  EXPECT_FALSE(ModeAdmits(kRuleModeNotCertified, true));
  EXPECT_TRUE(ModeAdmits(kRuleModeCertified, true));
  EXPECT_FALSE(ModeAdmits(kRuleModeCertified, false));
  EXPECT_TRUE(ModeAdmits(kRuleModeAny, true));
  EXPECT_TRUE(ModeAdmits(kRuleModeAny, false));
  EXPECT_FALSE(ModeAdmits(3, false));
}

// An empty group gives 0, which differs from the fallback to a first value in groups that have
// values. The street is added so that the 0 cannot come from an empty record.
TEST_F(FormatRulesTest, CountryZeroSelectsNothing) {
  SetCountry(0);
  b.Street(1, {{2, u"MAIN"}});
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    EXPECT_EQ(SelectItemVariant(g, groups_[g], 0, Inputs()), 0u) << g;
  }
  // With a count of 0 the null pointer is not read. The 0 returned here names no entry, as the
  // list is empty, so a caller has to look at the count first.
  EXPECT_EQ(SelectDeliveryStrategy(nullptr, 0, Inputs()), 0u);
  EXPECT_EQ(DeliveryStrategiesOf(0).count, 0u);
  // The groups are numbered 0 to 9, so 10 is the first number outside and selects nothing.
  EXPECT_EQ(SelectItemVariant(10, groups_[0], 0, Inputs()), 0u);
}

// An absent entry has no list 9 and no part, so rules 23 and 2 fail for index 255 and rule 1 gives
// value 1.
TEST_F(FormatRulesTest, StreetRulesNeedingList9RejectAnAbsentEntry) {
  // BRA's Street group: 1 (1), 4 (2), 12 (23); rule 23 needs list 9.
  SetCountry(Country::kBRA);
  const std::uint64_t s = b.Street(1, {{2, u"RUA A"}, {9, u"BLOCO 2"}});
  EXPECT_EQ(SelectStreetVariant(groups_[kStreetGroup], s, Inputs()), 12u);
  EXPECT_EQ(SelectStreetVariant(groups_[kStreetGroup], 255, Inputs()), 1u);
  b.StreetPart(s, {{0, u"12"}});
  // Rule 2 (a part) and rule 23 (list 9) weigh one each: the later wins.
  EXPECT_EQ(SelectStreetVariant(groups_[kStreetGroup], s, Inputs()), 12u);
  // With list 9 emptied, rule 23 no longer holds. The part is still there, so rule 2 gives value
  // 4.
  r.SetStreetElementListText(s, 9, EmptyUniString);
  EXPECT_EQ(SelectStreetVariant(groups_[kStreetGroup], s, Inputs()), 4u);
}

// The entry is built up in steps. With neither text nor part it gets value 1, with a part alone
// value 2, and with a text in list 1 as well value 3.
TEST_F(FormatRulesTest, BareDeliveryServiceFallsBackToTheFirstValue) {
  // The default DeliveryService group: 1 (1), 2 (2), 3 (3).
  SetCountry(Country::kDEU);
  const std::uint64_t d = b.DeliveryService(1, {});
  EXPECT_EQ(SelectDeliveryServiceVariant(groups_[kDeliveryServiceGroup], d, Inputs()), 1u);
  b.DeliveryServicePart(d, {{0, u"1234"}});
  EXPECT_EQ(SelectDeliveryServiceVariant(groups_[kDeliveryServiceGroup], d, Inputs()), 2u);
  r.SetDeliveryServiceElementListText(d, 1, ModelTesting::Make(u"POSTFACH", region_.get()));
  EXPECT_EQ(SelectDeliveryServiceVariant(groups_[kDeliveryServiceGroup], d, Inputs()), 3u);
}

// Slot 1 is read in two ways. 255 asks for no street or one bare street, so it holds for the first
// two calls and fails once a second street is there. Other values ask for a street on a level, so
// 1 holds. 256 is not the special value and matches neither street level.
TEST_F(FormatRulesTest, StreetPresenceSlot) {
  SetCountry(Country::kDEU);
  DeliveryRule rule{};
  rule[1] = 255;
  rule[16] = kRuleModeAny;
  EXPECT_TRUE(DeliveryRuleHolds(rule, Inputs()));
  b.Street(1, {{18, u"MAIN 1"}});
  EXPECT_TRUE(DeliveryRuleHolds(rule, Inputs()));
  b.Street(2, {{18, u"SIDE 2"}});
  EXPECT_FALSE(DeliveryRuleHolds(rule, Inputs()));
  rule[1] = 1;
  EXPECT_TRUE(DeliveryRuleHolds(rule, Inputs()));
  rule[1] = 256;
  EXPECT_FALSE(DeliveryRuleHolds(rule, Inputs()));
}

TEST_F(FormatRulesTest, GermanDeliveryStrategies) {
  SetCountry(Country::kDEU);
  const std::vector<DeliveryRule> rules = DeliveryRulesOf(Country::kDEU);
  // The calls below pass a fixed count of 8, so the test has to stop here if the list is shorter.
  ASSERT_EQ(rules.size(), 8u);
  b.Street(1, {{2, u"HAUPTSTR"}});
  b.Header(0x2, 0, 0);
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), 8, Inputs()), 1u);
  // Bit 31 takes part in the address type, so the same street moves from entry 1 to entry 0.
  b.Header(0x80000002, 0, 0);
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), 8, Inputs()), 0u);
  // A post-office box: address type 1 and a delivery service.
  b.Header(0x1, 0, 0);
  b.DeliveryService(1, {{1, u"POSTFACH"}});
  // The street is still in the record, but with address type 1 and a delivery service entry 4 is
  // chosen.
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), 8, Inputs()), 4u);
  // Indexes above 250 take Germany's list.
  EXPECT_EQ(DeliveryStrategiesOf(251).entries, DeliveryStrategiesOf(Country::kDEU).entries);
}

// The last entry wins for 5/2 when the input record is at hand. The same result record without it
// must choose another entry, since the slash can be seen on the input line alone.
TEST_F(FormatRulesTest, AustrianSlashStrategy) {
  SetCountry(Country::kAUT);
  const DeliveryStrategyList list = DeliveryStrategiesOf(Country::kAUT);
  ASSERT_EQ(list.count, 17u);
  const DeliveryStrategy& last = list.entries[16];
  EXPECT_EQ(last.codes, (std::array<std::uint32_t, 6>{20, 79, 0, 0, 0, 0}));
  // The slots not set here have to be 0, because the whole rule is compared. A condition added to
  // this entry would show up as a difference.
  DeliveryRule expected{};
  expected[0] = 2;
  expected[1] = 1;
  expected[3] = 1;
  expected[10] = 1;
  expected[11] = 1;
  expected[16] = kRuleModeAny;
  expected[17] = 1;
  EXPECT_EQ(last.rule, expected);
  EXPECT_EQ(list.entries[5].codes, (std::array<std::uint32_t, 6>{48, 47, 0, 0, 0, 20}));

  // A street with a number and a sub-building written "5/2" on the input.
  b.Header(0x2, 0x4, 0);
  const std::uint64_t s = b.Street(1, {{2, u"HAUPTSTRASSE"}});
  b.StreetPart(s, {{0, u"5"}});
  const std::uint64_t sb = b.SubBuilding(1, {});
  b.SubBuildingPart(sb, {{0, u"2"}});
  TestRegion region;
  AddressRecord input(region.get());
  ResultRecordBuilder(input).DeliveryAddressLine(u"Hauptstrasse 5/2");
  std::vector<DeliveryRule> rules;
  for (std::uint32_t i = 0; i < list.count; ++i) rules.push_back(list.entries[i].rule);
  FormatRuleInputs in{conditions_, 1, false, &input};
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), list.count, in), 16u);
  FormatRuleInputs noInput{conditions_, 1, false, nullptr};
  EXPECT_NE(SelectDeliveryStrategy(rules.data(), list.count, noInput), 16u);
}

TEST_F(FormatRulesTest, DeliveryListsByCountry) {
  const DeliveryStrategyList chn = DeliveryStrategiesOf(Country::kCHN);
  ASSERT_EQ(chn.count, 2u);
  EXPECT_EQ(chn.entries[0].codes[0], 90u);
  EXPECT_EQ(chn.entries[0].rule[14], 505u);
  EXPECT_EQ(chn.entries[1].codes[0], 113u);
  EXPECT_EQ(chn.entries[1].rule[16], static_cast<std::uint32_t>(kRuleModeAny));

  // For these two countries the first entry is open to both modes and the last one is closed to
  // certified mode.
  for (std::int32_t c : {Country::kATF, Country::kATG}) {
    const DeliveryStrategyList l = DeliveryStrategiesOf(c);
    EXPECT_EQ(l.entries[l.count - 1].rule[16], static_cast<std::uint32_t>(kRuleModeNotCertified));
    EXPECT_EQ(l.entries[0].rule[16], static_cast<std::uint32_t>(kRuleModeAny));
  }
  // The four countries share one array, so a change to the list of GUF changes the other three as
  // well.
  const DeliveryStrategyList guf = DeliveryStrategiesOf(Country::kGUF);
  for (std::int32_t c : {Country::kNCL, Country::kSPM, Country::kWLF}) {
    EXPECT_EQ(DeliveryStrategiesOf(c).entries, guf.entries);
  }
  ASSERT_EQ(guf.count, 2u);
  EXPECT_EQ(guf.entries[1].rule[0], 1u);
  EXPECT_EQ(guf.entries[1].rule[5], 2u);
  // Each country index needs at least one entry, because selection falls back to entry 0 and the
  // caller must find something there.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    EXPECT_GE(DeliveryStrategiesOf(c).count, 1u) << CountryAlpha3Code(c);
  }
}

// The record is the same in both calls, so the mode alone moves the choice. In certified mode the
// first six rules are refused and entry 6 is what remains.
TEST_F(FormatRulesTest, FrenchDeliveryListInCertifiedMode) {
  // Every French delivery entry but the last is for non-certified modes.
  SetCountry(Country::kFRA);
  const std::vector<DeliveryRule> rules = DeliveryRulesOf(Country::kFRA);
  ASSERT_EQ(rules.size(), 7u);
  b.Header(0x3, 0, 0);
  b.Street(1, {{2, u"RUE DE LA PAIX"}});
  b.DeliveryService(1, {{1, u"BP"}});
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), 7, Inputs(true)), 6u);
  EXPECT_EQ(SelectDeliveryStrategy(rules.data(), 7, Inputs(false)), 0u);
}

// A rule whose bits are part of the address type holds too, so weight has to decide. With bits 17
// and 19 set, entries 0, 1, 15 and 14 all hold, and entry 14 wins with two conditions. The entries
// are in no regular order, so a choice by position alone would fail.
TEST_F(FormatRulesTest, IrishFormattedLinesFollowTheAddressTypeBits) {
  // Sixteen entries: entry 0 without condition and one for each non-empty
  // combination of the address-type bits 17 to 20 (slots 7, 11, 12, 13).
  const std::uint32_t bits[16][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 0},
                                     {0, 1, 1, 0}, {0, 1, 0, 0}, {1, 0, 1, 1}, {1, 0, 0, 1},
                                     {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 1, 1, 1}, {0, 1, 0, 1},
                                     {1, 1, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}, {0, 0, 1, 0}};
  StrategyRule rules[16] = {};
  for (int j = 0; j < 16; ++j) {
    rules[j][7] = bits[j][0];
    rules[j][11] = bits[j][1];
    rules[j][12] = bits[j][2];
    rules[j][13] = bits[j][3];
  }
  SetCountry(Country::kIRL);
  b.Street(1, {{2, u"MAIN STREET"}});
  for (int j = 0; j < 16; ++j) {
    // The base value 0x2 is the same for all entries, so they differ in bits 17 to 20 alone.
    const std::uint32_t type = 0x2 | (bits[j][0] ? 0x20000 : 0) | (bits[j][1] ? 0x40000 : 0) |
                               (bits[j][2] ? 0x80000 : 0) | (bits[j][3] ? 0x100000 : 0);
    b.Header(type, 0, 0);
    EXPECT_EQ(SelectStrategy(rules, 16, Inputs(false)), static_cast<std::uint32_t>(j)) << j;
  }
}

// values and ruleIds run side by side: value 17 belongs to rule 3 and value 20 to rule 2. The
// values rise while the rule ids do not, so sorting one array alone would break the pairs.
TEST_F(FormatRulesTest, ItemRuleGroupsLoad) {
  SetCountry(Country::kMEX);
  const ItemRuleGroup& line = groups_[kLocalityLineGroup];
  ASSERT_EQ(line.ruleCount, 6u);
  const std::uint64_t values[] = {15, 17, 20, 41, 42, 43};
  const std::uint32_t ids[] = {1, 3, 2, 18, 19, 20};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(line.values[j], values[j]);
    EXPECT_EQ(line.ruleIds[j], ids[j]);
  }
  // The slots behind the count must read 0, so that no leftover value is taken for an offer.
  for (std::uint32_t j = 6; j < kItemRuleValueSlots; ++j) EXPECT_EQ(line.values[j], 0u);

  SetCountry(Country::kGBR);
  EXPECT_EQ(groups_[kContactGroup].ruleCount, 2u);
  EXPECT_EQ(groups_[kContactGroup].values[1], 3u);
  // Great Britain is the one country with a second contact rule, so it is left out of this check.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    if (c == Country::kGBR) continue;
    EXPECT_EQ(ItemRuleGroupsOf(c)[kContactGroup].ruleCount, 1u) << CountryAlpha3Code(c);
  }
  // Index 0 and an index past the last country both give groups without rules, so a caller can
  // read the count without checking the index first.
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    EXPECT_EQ(ItemRuleGroupsOf(0)[g].ruleCount, 0u);
    EXPECT_EQ(ItemRuleGroupsOf(300)[g].ruleCount, 0u);
  }
}

// Each step adds or removes one condition. Rules 2 and 3 lead from a province to a province with
// list 2. Bit 18 then adds one more condition to each, which gives rules 19 and 20.
TEST_F(FormatRulesTest, MexicanLocalityLine) {
  // MEX group 9: 15 (1), 17 (3), 20 (2), 41 (18), 42 (19), 43 (20).
  SetCountry(Country::kMEX);
  const ItemRuleGroup& line = groups_[kLocalityLineGroup];
  EXPECT_EQ(SelectLocalityLineVariant(line, Inputs()), 15u);
  b.Province(1, {{3, u"JALISCO"}});
  EXPECT_EQ(SelectLocalityLineVariant(line, Inputs()), 20u);  // rule 2: a province
  r.SetProvinceElementListText(0, 2, ModelTesting::Make(u"JAL", region_.get()));
  EXPECT_EQ(SelectLocalityLineVariant(line, Inputs()), 17u);  // rule 3: and its list 2
  b.Header(0x40000, 0, 0);
  EXPECT_EQ(SelectLocalityLineVariant(line, Inputs()), 43u);  // rule 20: bit 18 as well
  r.SetProvinceElementListText(0, 2, EmptyUniString);
  EXPECT_EQ(SelectLocalityLineVariant(line, Inputs()), 42u);  // rule 19
}

// The record has no province, so rule 2 does not hold, and 30 is still returned. With one value in
// a group its rule has no effect on the choice.
TEST_F(FormatRulesTest, SingleValueIsUsedEvenWhenItsRuleFails) {
  // EST group 9 offers 30 under rule 2 (a province).
  SetCountry(Country::kEST);
  EXPECT_EQ(groups_[kLocalityLineGroup].ruleCount, 1u);
  EXPECT_EQ(SelectLocalityLineVariant(groups_[kLocalityLineGroup], Inputs()), 30u);
}

// Mask 14 is 8 + 4 + 2. Script 1 has bit 0x10 and fails. Script 5 fails as well while the record
// has no area text, and passes once the locality is in Japanese script, so the postal code depends
// on other entries of the record. Index 255 has no level and falls back to value 1.
TEST_F(FormatRulesTest, PostalCodeScriptRules) {
  // JPN group 8: 1 (1), 2 (9); rule 9 asks for level 1 and the script mask 14.
  SetCountry(Country::kJPN);
  const std::uint64_t p = b.PostalCode(1, {{1, u"100-0001"}});
  EXPECT_EQ(SelectPostalCodeVariant(groups_[kPostalCodeGroup], p, Inputs(false, 1)), 1u);
  EXPECT_EQ(SelectPostalCodeVariant(groups_[kPostalCodeGroup], p, Inputs(false, 5)), 1u);
  b.Locality(1, {{1, u"\u6771\u4EAC"}});
  EXPECT_EQ(SelectPostalCodeVariant(groups_[kPostalCodeGroup], p, Inputs(false, 5)), 2u);
  EXPECT_EQ(SelectPostalCodeVariant(groups_[kPostalCodeGroup], 255, Inputs(false, 5)), 1u);
}

// Rule ids count from 1, so 0 is not a rule, and 99 lies past the end. Neither value is admitted
// and the first one is returned. The group refers to ids without owning it, so the array has to
// outlive g.
TEST_F(FormatRulesTest, RuleIdsOutsideTheTableAdmitNothing) {
  SetCountry(Country::kDEU);
  const std::uint32_t ids[] = {0, 99};
  ItemRuleGroup g;
  g.valueMask = 0x3;
  g.ruleCount = 2;
  g.ruleIds = ids;
  g.values[0] = 1;
  g.values[1] = 2;
  EXPECT_EQ(SelectOrganizationVariant(g, 0, Inputs()), 1u);
  // The organization table has three rules: id 4 gives a null pointer, and id 3 is still valid.
  EXPECT_EQ(ItemRuleTableOf(kOrganizationGroup).Rule(4), nullptr);
  EXPECT_EQ(ItemRuleTableOf(kOrganizationGroup).Rule(3)[1], 4u);
}

// The sizes are listed in group order, and the ten of them add up to 99. A rule added to a table
// needs its size and the total changed here.
TEST_F(FormatRulesTest, RuleTableShapes) {
  const int sizes[] = {16, 3, 27, 3, 14, 4, 1, 2, 9, 20};
  const int fields[] = {10, 5, 8, 7, 8, 8, 6, 6, 5, 11};
  int total = 0;
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    EXPECT_EQ(ItemRuleTableOf(g).ruleCount, static_cast<std::uint32_t>(sizes[g]));
    EXPECT_EQ(ItemRuleTableOf(g).fieldCount, static_cast<std::uint32_t>(fields[g]));
    total += sizes[g];
  }
  EXPECT_EQ(total, 99);
  // The expanded level-mask rules.
  EXPECT_EQ(StreetRules[19][StreetRuleField::kLevelMask], 0x10000u);
  EXPECT_EQ(StreetRules[20][StreetRuleField::kLevelMask], 0xC000u);
  EXPECT_EQ(BuildingRules[12][BuildingRuleField::kLevelMask], 0x200u);
  EXPECT_EQ(PostalCodeRules[7][PostalCodeRuleField::kScriptMask], 128u);
  EXPECT_EQ(ContactRules[14][ContactRuleField::kList4Empty], 1u);
  EXPECT_EQ(ContactRules[14][ContactRuleField::kLevelMask], 4u);
}

}  // namespace
}  // namespace QV
