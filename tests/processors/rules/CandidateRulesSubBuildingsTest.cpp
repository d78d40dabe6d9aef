// The candidate rules that read a sub-building another way.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

// Each test builds one candidate by hand, calls a single rule on it through a RuleProbe and then
// inspects the copies the rule left in that probe. The rules called here return false whether or
// not they made a copy, so the copy count is what tells a refusal from a new reading. Table-driven
// tests create a new probe for each row, which keeps copies from one row out of the next row's
// count.
class CandidateRulesSubBuildingsTest : public CandidateRuleTest {
 protected:
  // A sub-building with descriptor `descriptor` (list 3), name `name`
  // (list 1) and, unless empty, a part whose NUMBER is `number`.
  std::uint64_t AddUnit(CandidateRecord& c, const char* descriptor, const char* name,
                        const char* number) {
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    // An empty string leaves its list untouched, so pass "" for a missing value; a null pointer
    // would be dereferenced here.
    if (*descriptor != 0) c.SetSubBuildingElementListText(u, 3, T(descriptor));
    if (*name != 0) c.SetSubBuildingElementListText(u, 1, T(name));
    if (*number != 0) {
      // The number is written to part 0, so the part has to be added first. Without a number the
      // unit has no part at all, not an empty one.
      c.AddSubBuildingPart(u);
      c.SetSubBuildingPartElementListText(u, 0, 0, T(number));
    }
    return u;
  }
};

TEST_F(CandidateRulesSubBuildingsTest, FloorWordsKeepASingaporeUnitOnly) {
  const struct {
    std::int32_t country;
    const char* descriptor;
    const char* name;
    const char* number;
    bool copied;
  } cases[] = {
      {Country::kSGP, "lvl", "", "3", false},    // a floor word
      {Country::kSGP, "FLOOR", "", "3", false},
      {Country::kHKG, "LVL", "", "3", true},     // floor words are Singapore's only
      {Country::kSGP, "", "", "12", false},      // digits only: no letter
      {Country::kSGP, "WING", "", "B", true},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(b, 1, T("TOWER"));
    AddUnit(c, k.descriptor, k.name, k.number);
    EXPECT_FALSE(p.RuleSubBuildingToBuilding(c, 0));
    // A wrong count ends the whole test here, before Copy(0) could be read from an empty list.
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.descriptor << k.number;
    if (!k.copied) continue;
    EXPECT_EQ(p.Copy(0).subBuildingEntries.Count(), 0u);
    // TOWER stays and the former unit is added beside it, giving two buildings.
    EXPECT_EQ(p.Copy(0).buildingEntries.Count(), 2u);
  }
}

TEST_F(CandidateRulesSubBuildingsTest, UnitBeforeTheBuildingStaysAUnit) {
  RuleProbe p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(b, 1, T("TOWER"));
  c.buildingEntries.At(b).fields = {};
  // The reset above also covers the level given to AddBuildingEntry, so level flag 0x1 is set
  // again.
  c.buildingEntries.At(b).fields.levelFlags = 0x1;
  c.buildingEntries.At(b).fields.token1 = 2;
  c.buildingEntries.At(b).fields.token2 = 5;
  c.buildingEntries.At(b).fields.token3 = 4;
  const std::uint64_t u = AddUnit(c, "FLAT", "", "3");
  c.subBuildingEntries.At(u).fields.token1 = 2;
  // Both entries share token1 and token3, so only token2 orders them: 1 for the unit against 5 for
  // the building.
  c.subBuildingEntries.At(u).fields.token2 = 1;
  c.subBuildingEntries.At(u).fields.token3 = 4;
  EXPECT_FALSE(p.RuleSubBuildingToBuilding(c, 0));
  EXPECT_EQ(p.CopyCount(), 0u);
}

TEST_F(CandidateRulesSubBuildingsTest, NewZealandUnitNumberJoinsTheHouseNumber) {
  for (const std::uint32_t attribute : {0u, 1u}) {
    RuleProbe p(Arguments(Country::kNZL, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    // The street starts without a part, so the one counted below was made by the rule.
    c.SetStreetElementListText(c.AddStreetEntry(0x1, 0, 0), 2, T("QUEEN ST"));
    const std::uint64_t u = AddUnit(c, "", "FLAT", "2");
    c.SetSubBuildingAttr1(u, attribute);
    EXPECT_FALSE(p.RuleNZLSubBuildingToNumber(c, 0, u));
    ASSERT_EQ(p.CopyCount(), 1u);
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.subBuildingEntries.Count(), 0u);
    ASSERT_EQ(copy.GetStreetPartCount(0), 1u);
    // The attribute decides the word order: 0 gives "FLAT 2", 1 gives "2 FLAT".
    EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), attribute != 0 ? "2 FLAT" : "FLAT 2");
  }
}

TEST_F(CandidateRulesSubBuildingsTest, LoneUnitBecomesTheStreetByNumberPosition) {
  const struct {
    std::int32_t country;
    std::uint8_t numberFirst;
    std::uint32_t attribute;
    bool copied;
  } cases[] = {
      {Country::kDEU, 0, 0x1000, true},
      {Country::kDEU, 0, 0, false},
      {Country::kUSA, 1, 0, true},
      {Country::kUSA, 1, 0x1000, false},
      {Country::kDEU, 2, 0x1000, false},  // no known number position
      {Country::kHUN, 2, 0, true},        // Hungary ignores both
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    // Set after construction and before the rule runs, so that the row's value is the one in
    // force.
    p.m_ucHouseNumberFirst = k.numberFirst;
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t u = AddUnit(c, "", "ROSENWEG", "5");
    c.SetSubBuildingAttr1(u, k.attribute);
    EXPECT_FALSE(p.RuleLoneSubBuildingToStreet(c, 0));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.country << " " << int(k.numberFirst);
    if (!k.copied) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.subBuildingEntries.Count(), 0u);
    ASSERT_EQ(copy.streetEntries.Count(), 1u);
    // The unit's number 5 moves along as the new street's only part.
    EXPECT_EQ(copy.GetStreetPartCount(0), 1u);
  }
}

TEST_F(CandidateRulesSubBuildingsTest, MexicanUnitBecomesALocality) {
  RuleProbe p(Arguments(Country::kMEX, kProcessBatch));
  const std::uint64_t line = p.Input().AddDeliveryAddressLineEntry(0, 0);
  // The candidate stores SECCION and 12 in separate lists, so their original order can be seen
  // only in this input line.
  p.Input().GetDeliveryAddressLineElementList(line, 0).AppendValue(T("12 SECCION"), 0, 0);
  CandidateRecord& c = p.NewCandidate();
  c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, T("MONTERREY"));
  AddUnit(c, "", "SECCION", "12");
  EXPECT_FALSE(p.RuleMEXSubBuildingToLocality(c, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.subBuildingEntries.Count(), 0u);
  ASSERT_EQ(copy.localityEntries.Count(), 2u);
  // Index 0 is still MONTERREY; the converted unit is appended after it.
  EXPECT_EQ(S(copy.GetLocalityElementList(1, 1)), "12 SECCION");  // in the line's order
}

}  // namespace
}  // namespace QV
