// Canadian sub-building, building and organisation rules.

#include <string>

#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
namespace R = CanadianRules;

// Each test gives one rule a hand-built candidate and then inspects the copies that the rule adds
// to the processor. The rules return false even when they act, so CopyCount is what tells a hit
// from a miss, and every case starts with a new processor to keep that count its own. Changes are
// read from Copy(0), while the given candidate is checked only for still being active or not.
class CanadianBuildingRulesTest : public CanadianRuleFixture {
 protected:
  static std::string UnitList(const AddressRecord& c, std::uint64_t u, int list) {
    return Narrow(c.GetSubBuildingElementList(u, list).JoinText());
  }
};

TEST_F(CanadianBuildingRulesTest, UnitWordsNameTheStreetExceptSuite) {
  for (const char* designator : {"APT", "SUITE"}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    // The street has a number and a type but no name, which is the gap the rule fills from the
    // unit.
    const std::uint64_t s = Street(c, "", "12");
    c.SetStreetElementListText(s, 4, Text("ST"));
    std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(u, 2, Text(designator));
    c.SetSubBuildingElementListText(u, 1, Text("ELM"));
    EXPECT_FALSE(p->TakeStreetNameFromSubBuilding(c, s, u)) << designator;
    const bool suite = std::string(designator) == "SUITE";
    ASSERT_EQ(p->CopyCount() == 0, suite) << designator;
    if (suite) continue;
    // "APT ELM" holds a blank: its first word names the street.
    CandidateRecord& n = p->Copy(0);
    // The name goes into list 2, and ST moves from list 4 to list 3 because the type now stands
    // before the rest of the street. The unit keeps ELM and loses its designator.
    EXPECT_EQ(List(n, s, 2), "APT");
    EXPECT_EQ(List(n, s, 3), "ST");
    EXPECT_EQ(List(n, s, 4), "");
    EXPECT_EQ(UnitList(n, 0, 1), "ELM");
    EXPECT_EQ(UnitList(n, 0, 2), "");
  }
}

TEST_F(CanadianBuildingRulesTest, OrdinalDesignatorBecomesTheUnitNumber) {
  struct Case {
    const char* designator;
    const char* number;  // null: no copy
    const char* word;
  };
  // An ordinal, spelled out or in digits, must be followed by a blank and another word. SECOND
  // FLOOR gives number 2, leaves FLOOR as the unit's list 1, and records 2ND as the rule text.
  // Cardinals such as TWO and compounds such as TWENTY FIRST are not converted.
  const Case cases[] = {
      {"SECOND FLOOR", "2", "2ND"},
      {"2ND FLOOR", "2", "2ND"},
      {"TWELVETH FLOOR", "12", "12TH"},
      {"TWENTIETH FLOOR", "20", "20TH"},
      {"TWO FLOOR", nullptr, ""},
      {"2 FLOOR", nullptr, ""},
      {"TWENTY FIRST FLOOR", nullptr, ""},
      {"SECOND", nullptr, ""},  // no blank
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(u, 2, Text(k.designator));
    EXPECT_FALSE(p->ConvertNumberWordInSubBuilding(c, u)) << k.designator;
    ASSERT_EQ(p->CopyCount() != 0, k.number != nullptr) << k.designator;
    if (k.number == nullptr) {
      EXPECT_EQ(p->m_bRuleTextSet, 0) << k.designator;
      continue;
    }
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(UnitList(n, u, 1), "FLOOR") << k.designator;
    EXPECT_EQ(UnitList(n, u, 2), "") << k.designator;
    EXPECT_EQ(UnitNumber(n, u), k.number) << k.designator;
    EXPECT_EQ(p->m_bRuleTextSet, 1) << k.designator;
    EXPECT_EQ(Narrow(p->m_usRuleText), k.word) << k.designator;
  }
}

TEST_F(CanadianBuildingRulesTest, FloorOrdinalLeavesTheStreet) {
  struct Case {
    const char* street;
    const char* unit;
    bool split;
  };
  // The last word of the street must be digits with an ordinal ending, and the designator must be
  // FLOOR in full; FLR, FIFTH and a plain 5 all miss.
  const Case cases[] = {
      {"MAIN 5TH", "FLOOR", true},
      {"MAIN 21ST", "FLOOR", true},
      {"MAIN 5TH", "FLR", false},
      {"MAIN FIFTH", "FLOOR", false},
      {"MAIN 5", "FLOOR", false},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, k.street);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0x1000, 0);
    c.SetSubBuildingElementListText(u, 2, Text(k.unit));
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text("3"));
    EXPECT_FALSE(p->SplitFloorFromStreet(c, s, u)) << k.street << k.unit;
    ASSERT_EQ(p->CopyCount() != 0, k.split) << k.street << k.unit;
    if (!k.split) continue;
    CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(List(n, s, 2), "MAIN");
    ASSERT_EQ(n.GetResidueCount(), 1u);
    // substr(5) skips "MAIN ", so the expected residue for the first case is "5TH FLOOR 3": the
    // ordinal, the designator and then the unit's part text.
    EXPECT_EQ(Narrow(n.GetResidueElementList(0, 0).JoinText()),
              std::string(k.street).substr(5) + " FLOOR 3");
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(CanadianBuildingRulesTest, BuildingAfterTheOrganisationName) {
  struct Case {
    const char* organisation;
    const char* building;  // null: no copy
    const char* rest;
  };
  // Positions count from zero. The hyphen of ACMECORP-TOWER A is at 8 and splits the name; one at
  // 4 is too early. The cases leave open where between 5 and 8 the limit lies.
  const Case cases[] = {
      {"ACMECORP-TOWER A", "TOWER A", "ACMECORP"},
      {"ACME-TOWER A", nullptr, ""},  // first hyphen at position 4
      {"ACMECORP TOWER", nullptr, ""},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t o = c.AddOrganizationEntry(0x1, 0);
    c.SetOrganizationElementListText(o, 1, Text(k.organisation));
    EXPECT_FALSE(p->SplitBuildingFromOrganization(c, o)) << k.organisation;
    ASSERT_EQ(p->CopyCount() != 0, k.building != nullptr) << k.organisation;
    if (k.building == nullptr) continue;
    CandidateRecord& n = p->Copy(0);
    ASSERT_EQ(n.GetBuildingCount(), 1u);
    EXPECT_EQ(Narrow(n.GetBuildingElementList(0, 1).JoinText()), k.building);
    EXPECT_EQ(Narrow(n.GetOrganizationElementList(o, 1).JoinText()), k.rest);
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(CanadianBuildingRulesTest, UnitsDesignatorIsDropped) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  // The designator is given in lower case, so the comparison must ignore case.
  c.SetSubBuildingElementListText(u, 2, Text("units"));
  EXPECT_FALSE(p->DropUnitsSubBuilding(c, u));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(UnitList(p->Copy(0), u, 2), "");
  EXPECT_NE(p->Copy(0).m_ui32ElementPositionMarks & 0x4000u, 0u);
  // Here the copy replaces its source, which is switched off. The floor and organisation rules
  // leave the source active beside the copy.
  EXPECT_FALSE(c.IsActive());
}

}  // namespace
}  // namespace QV
