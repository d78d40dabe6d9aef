// The candidate rules that join a building or sub-building text into the
// street name, read a building again (unit number, sub-building,
// organization) and give a sub-building the number printed after it.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddBuilding;
using ProcessorTesting::AddDeliveryLine;
using ProcessorTesting::AddStreet;
using ProcessorTesting::AddStreetNumber;
using ProcessorTesting::AddSubBuilding;
using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;
using ProcessorTesting::StreetName;
using ProcessorTesting::StreetNumber;

class CandidateRulesBuildingsTest : public CandidateRuleTest {};

// "ROSE COURT" on the line of "HIGH STREET" joins the street name in the
// order the input line shows; a numbered building goes after the street
// and gives the street its number.
TEST_F(CandidateRulesBuildingsTest, BuildingTextJoinsTheStreetName) {
  const struct {
    const char* line;
    const char* number;
    const char* joined;  // nullptr: no copy
  } cases[] = {
      {"ROSE COURT HIGH STREET", "", "ROSE COURT HIGH STREET"},
      {"HIGH STREET ROSE COURT", "", "HIGH STREET ROSE COURT"},
      {"HIGH STREET ROSE COURT", "7", "HIGH STREET ROSE COURT"},
      {"ROSE COURT HIGH STREET", "7", nullptr},
      {"HIGH STREET", "", nullptr},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    AddDeliveryLine(p.Input(), k.line);
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "HIGH STREET", 4, 1);
    const std::uint64_t b = AddBuilding(c, 0x1, "ROSE COURT");
    c.SetBuildingTokenInfo1(b, 1);
    AddBuilding(c, 0x2, "WEST WING");
    if (*k.number != 0) c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T(k.number));
    EXPECT_FALSE(p.RuleBuildingTextIntoStreetName(c, 0, b, 255, 1, true));
    ASSERT_EQ(p.CopyCount(), k.joined != nullptr ? 1u : 0u) << k.line << " " << k.number;
    if (k.joined == nullptr) continue;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(StreetName(copy, 0), k.joined);
    EXPECT_EQ(StreetNumber(copy, 0), k.number);
    ASSERT_EQ(copy.GetBuildingCount(), 1u);
    EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), "WEST WING");
    EXPECT_EQ(copy.GetBuildingLevelFlags(0) & 0x3u, 0x1u);  // moved down a level
  }
}

TEST_F(CandidateRulesBuildingsTest, SubBuildingTextJoinsTheStreetName) {
  {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    AddDeliveryLine(p.Input(), "12 NORTH MAIN");
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "MAIN", 4, 1);
    AddSubBuilding(c, 0x1, "NORTH");
    EXPECT_FALSE(p.RuleSubBuildingTextIntoStreetName(c, 0, 0, 255, 1, true, true));
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), "NORTH MAIN");
    EXPECT_EQ(p.Copy(0).GetSubBuildingCount(), 0u);
    EXPECT_EQ(p.m_bStreetMerge, 1);
  }
  // A street with both pre and post words takes no sub-building text.
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  AddDeliveryLine(p.Input(), "NORTH MAIN");
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "MAIN", 4, 1);
  AddSubBuilding(c, 0x1, "NORTH");
  EXPECT_FALSE(p.RuleSubBuildingTextIntoStreetName(c, 0, 0, 255, 1, false, false));
  EXPECT_EQ(p.CopyCount(), 0u);
  EXPECT_EQ(p.m_bStreetMerge, 0);
}

// The street-merge flag tells later steps that the given street came
// without a number: an input street with its house number leaves it clear.
TEST_F(CandidateRulesBuildingsTest, SubBuildingJoinMarksAStreetGivenWithoutNumber) {
  const struct {
    const char* inputNumber;  // "" none
    std::uint8_t merge;
  } cases[] = {{"12", 0}, {"", 1}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    const std::uint64_t given = AddStreet(p.Input(), 0x1, "NORTH MAIN");
    if (*k.inputNumber != 0) AddStreetNumber(p.Input(), given, k.inputNumber);
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "MAIN", 4, 1);
    AddSubBuilding(c, 0x1, "NORTH");
    EXPECT_FALSE(p.RuleSubBuildingTextIntoStreetName(c, 0, 0, given, 1, true, true));
    ASSERT_EQ(p.CopyCount(), 1u) << k.inputNumber;
    EXPECT_EQ(StreetName(p.Copy(0), 0), "NORTH MAIN");
    EXPECT_EQ(p.m_bStreetMerge, k.merge) << k.inputNumber;
  }
}

// With the unit options set, a first word with letters and digits is the
// unit number; every reading is followed by the organization reading.
TEST_F(CandidateRulesBuildingsTest, ReinterpretBuildingReadings) {
  const struct {
    const char* name;
    const char* unit;  // the first copy's sub-building number; "" moved whole
    const char* rest;  // what stays as the building name
  } cases[] = {
      {"12A PARK TOWERS", "12A", "PARK TOWERS"},
      {"A12 PARK TOWERS", "A12", "PARK TOWERS"},
      {"PARK TOWERS EAST", "", ""},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kAUS, kProcessBatch));
    p.m_ui16ReferenceOptions = 0x240;
    CandidateRecord& c = p.NewCandidate();
    AddBuilding(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleReinterpretBuilding(c, 0));
    ASSERT_EQ(p.CopyCount(), 2u) << k.name;
    const CandidateRecord& first = p.Copy(0);
    ASSERT_EQ(first.GetSubBuildingCount(), 1u) << k.name;
    if (*k.unit != 0) {
      EXPECT_EQ(S(first.GetSubBuildingPartElementList(0, 0, 0)), k.unit);
      ASSERT_EQ(first.GetBuildingCount(), 1u);
      EXPECT_EQ(S(first.GetBuildingElementList(0, 1)), k.rest);
    } else {
      EXPECT_EQ(first.GetBuildingCount(), 0u);
    }
    const CandidateRecord& organization = p.Copy(1);
    EXPECT_EQ(organization.GetBuildingCount(), 0u);
    EXPECT_EQ(organization.GetOrganizationCount(), 1u);
  }
}

TEST_F(CandidateRulesBuildingsTest, ReinterpretBuildingKeepsNamedBuildings) {
  const struct {
    std::int32_t country;
    const char* name;
    std::uint64_t copies;
  } cases[] = {
      {Country::kGBR, "RIVER HOUSE", 0},
      {Country::kGBR, "UNIT 4", 0},
      {Country::kGBR, "12/14 MARKET", 0},
      {Country::kCZE, "125", 0},
      {Country::kDEU, "RIVER HOUSE", 1},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddBuilding(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleReinterpretBuilding(c, 0));
    EXPECT_EQ(p.CopyCount(), k.copies) << k.name;
  }
}

// "APT B" followed on its line by the building number 15 takes that
// number; the street that is only a number gives it the same way.
TEST_F(CandidateRulesBuildingsTest, SubBuildingTakesTheNumberAfterIt) {
  const auto unit = [this](CandidateRecord& c, const char* number) {
    const std::uint64_t u = AddSubBuilding(c, 0x1, "APT");
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, T(number));
    c.SetSubBuildingTokenInfo1(u, 2);
    c.SetSubBuildingTokenInfo2(u, 1);
    c.SetSubBuildingTokenInfo3(u, 4);
    return u;
  };
  {
    RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    unit(c, "B");
    const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T("15"));
    c.SetBuildingTokenInfo1(b, 2);
    c.SetBuildingTokenInfo2(b, 3);
    c.SetBuildingTokenInfo3(b, 4);
    EXPECT_FALSE(p.RuleSubBuildingTakesNumber(c, 0));
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(S(copy.GetSubBuildingElementList(0, 1)), "APT B");
    EXPECT_EQ(S(copy.GetSubBuildingPartElementList(0, 0, 0)), "15");
    EXPECT_EQ(copy.GetBuildingCount(), 0u);
    EXPECT_TRUE(c.IsActive());
  }
  {
    RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    unit(c, "B");
    AddStreet(c, 0x1, "", 4, 2);
    AddStreetNumber(c, 0, "15");
    c.SetStreetTokenInfo2(0, 3);
    EXPECT_FALSE(p.RuleSubBuildingTakesNumber(c, 0));
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(S(p.Copy(0).GetSubBuildingPartElementList(0, 0, 0)), "15");
    EXPECT_EQ(p.Copy(0).GetStreetCount(), 0u);
    EXPECT_FALSE(c.IsActive());
  }
  // A sub-building number with a digit, or a number read before it, stays.
  for (const char* number : {"3", "B"}) {
    RuleProbe p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    unit(c, number);
    const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T("15"));
    c.SetBuildingTokenInfo1(b, 2);
    c.SetBuildingTokenInfo3(b, 4);
    c.SetBuildingTokenInfo2(b, number[0] == 'B' ? 0 : 3);
    EXPECT_FALSE(p.RuleSubBuildingTakesNumber(c, 0));
    EXPECT_EQ(p.CopyCount(), 0u) << number;
  }
}

}  // namespace
}  // namespace QV
