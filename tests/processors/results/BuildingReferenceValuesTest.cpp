// Building, sub-building and organisation values of a reference record
// written into a result record: the parts by element list, the joining
// bits, the level handling and invalid reference data (status 206).

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

class BuildingReferenceValuesTest : public ValueWriterFixture {
 protected:
  void Building(const char* value, const char* code) {
    probe->FormatResultProvince(state, Text(value), Text(code), 0);
  }
  void Unit(const char* value, const char* code) {
    probe->FormatResultSubBuilding(state, Text(value), Text(code), 0);
  }
  void Organization(const char* value, const char* code) {
    probe->FormatResultLocality(state, Text(value), Text(code), 0);
  }
  std::string BuildingList(std::uint64_t e, int list) {
    return Narrow(Result().GetBuildingElementList(e, list).JoinText());
  }
  std::string UnitList(std::uint64_t e, int list) {
    return Narrow(Result().GetSubBuildingElementList(e, list).JoinText());
  }
};

TEST_F(BuildingReferenceValuesTest, BuildingPartsAndJoiningBits) {
  struct Case {
    const char* value;
    const char* code;
    const char* list2;
    const char* list1;
    const char* list5;
    std::uint32_t attr1;
  };
  const Case cases[] = {
      {"HAUS_ _NORD_ _ _", "B11", "HAUS", "NORD", "", 0x1},
      {"HAUS _ _NORD_ _ _", "B11", "HAUS", "NORD", "", 0x0},
      {"_ _NORD_OST_ _", "B11", "", "NORD", "OST", 0x8},
      {"_ _NORD_ OST_ _", "B114", "", "NORD", "OST", 0x20},
  };
  for (const Case& c : cases) {
    Make(Country::kDEU);
    Building(c.value, c.code);
    ASSERT_EQ(Result().buildingEntries.Count(), 1u) << c.value;
    EXPECT_EQ(BuildingList(0, 2), c.list2) << c.value;
    EXPECT_EQ(BuildingList(0, 1), c.list1) << c.value;
    EXPECT_EQ(BuildingList(0, 5), c.list5) << c.value;
    EXPECT_EQ(Result().GetBuildingAttr1(0), c.attr1) << c.value;
    EXPECT_EQ(Result().GetBuildingAttr3(0), 0x40000000u) << c.value;
    EXPECT_EQ(probe->GetStatus(), 0) << c.value;
  }
}

TEST_F(BuildingReferenceValuesTest, DigitBuildingValueGoesIntoThePartEntry) {
  Building("__12___", "B11");
  ASSERT_EQ(Result().GetBuildingPartCount(0), 1u);
  EXPECT_EQ(Narrow(Result().buildingEntries.At(0).parts[0].List(0).JoinText()), "12");
  EXPECT_EQ(BuildingList(0, 1), "");
  EXPECT_EQ(probe->m_ui32ElementFlags & 0x1000u, 0x1000u);
}

TEST_F(BuildingReferenceValuesTest, InvalidBuildingDataSetsStatus206) {
  Building("A_B_C_D_E", "B11");  // five parts
  EXPECT_EQ(probe->GetStatus(), 206);
  ASSERT_EQ(Result().buildingEntries.Count(), 1u);
  EXPECT_EQ(Result().GetBuildingAttr3(0), 0x40000000u);
  EXPECT_EQ(BuildingList(0, 2), "");

  Make(Country::kDEU);
  probe->m_typeMasks.building[0] = 0x1;  // a bit outside the allowed set
  Building("_ _NORD_ _ _", "B11");
  EXPECT_EQ(probe->GetStatus(), 206);
  EXPECT_EQ(BuildingList(0, 1), "NORD");
  EXPECT_EQ(Result().GetBuildingLevelFlags(0), 0x1u);

  Make(Country::kDEU);
  probe->m_typeMasks.building[0] = 0x40;
  Building("_ _NORD_ _ _", "B11");
  EXPECT_EQ(probe->GetStatus(), 0);
  EXPECT_EQ(Result().GetBuildingLevelFlags(0), 0x41u);

  Make(Country::kDEU);
  Building("_ _NORD_ _ _", "B1A");  // no type number
  EXPECT_EQ(probe->GetStatus(), 206);
}

TEST_F(BuildingReferenceValuesTest, SpellingCheckMarksTheFormOutsidePreserveInput) {
  probe->m_bValueSpellingCheck = 1;
  Building("HAUS_ _NORD_ _ _", "B11");
  EXPECT_EQ(Result().GetBuildingAttr3(0), 0x60000000u);
  EXPECT_EQ(BuildingList(0, 2), "HAUS");
}

TEST_F(BuildingReferenceValuesTest, CanadianSuiteCountsAsEmpty) {
  Make(Country::kCAN);
  Unit("Suite_12_A_X", "U101");
  ASSERT_EQ(Result().subBuildingEntries.Count(), 1u);
  EXPECT_EQ(UnitList(0, 2), "");
  EXPECT_EQ(UnitList(0, 1), "12");
  EXPECT_EQ(UnitList(0, 3), "A");
  EXPECT_EQ(UnitList(0, 6), "X");
  EXPECT_EQ(Result().GetSubBuildingAttr3(0), 0x40000000u);
  Make(Country::kCAN);
  Unit("APT_12_A", "U101");  // three parts
  EXPECT_EQ(probe->GetStatus(), 206);
}

TEST_F(BuildingReferenceValuesTest, OrganizationLevelsAndCodes) {
  Organization("_ACME_GMBH", "O2");
  ASSERT_EQ(Result().organizationEntries.Count(), 2u);
  EXPECT_EQ(Result().GetOrganizationLevelFlags(0), 9u);
  EXPECT_EQ(Result().GetOrganizationLevelFlags(1), 10u);
  EXPECT_EQ(Narrow(Result().GetOrganizationElementList(1, 1).JoinText()), "ACME");
  EXPECT_EQ(Narrow(Result().GetOrganizationElementList(1, 3).JoinText()), "GMBH");
  EXPECT_EQ(Result().GetOrganizationAttr2(1), 0x40000000u);

  Make(Country::kDEU);
  Organization("_ACME_", "O4");  // organisations have three levels
  EXPECT_EQ(Result().organizationEntries.Count(), 0u);
  Organization("_ACME", "O1");
  EXPECT_EQ(probe->GetStatus(), 206);
}

TEST_F(BuildingReferenceValuesTest, HongKongTrailingPartOfASubBuilding) {
  struct Case {
    const char* value;
    const char* resultText;  // the sub-building result's text before
    const char* list3;
    const char* textAfter;
    std::uint32_t attr1;
    std::uint32_t attr3;
  };
  const Case cases[] = {
      // A stored type or number takes the trailing part into the result's text.
      {"FLAT_A_B_", "12", "", "12B", 0x3, 0x40000000},
      // Without them the part stays, marked, a leading '/' removed.
      {"__/B_", "12", "B", "12", 0x2, 0x40000030},
      {"___", "12", "", "12", 0x0, 0x40000010},
      // No number in the result: the part is written as it stands.
      {"__/B_", "", "/B", "", 0x2, 0x40000000},
  };
  for (const Case& c : cases) {
    Make(Country::kHKG);
    state.m_aResults[5].m_usText1 = Text(c.resultText);
    Unit(c.value, "U101");
    ASSERT_EQ(Result().subBuildingEntries.Count(), 1u) << c.value;
    EXPECT_EQ(UnitList(0, 3), c.list3) << c.value << " " << c.resultText;
    EXPECT_EQ(Narrow(state.m_aResults[5].m_usText1), c.textAfter) << c.value << " " << c.resultText;
    EXPECT_EQ(Result().GetSubBuildingAttr1(0), c.attr1) << c.value << " " << c.resultText;
    EXPECT_EQ(Result().GetSubBuildingAttr3(0), c.attr3) << c.value << " " << c.resultText;
  }
}

}  // namespace
}  // namespace QV
