// The candidate rules that split a street text or give it to another
// element: at its type word, at a comma or slash, into a delivery service,
// from a French organization, a Czech residue or a delivery service.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddLocality;
using ProcessorTesting::AddStreet;
using ProcessorTesting::AddStreetNumber;
using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;
using ProcessorTesting::StreetName;
using ProcessorTesting::StreetNumber;

class CandidateRulesStreetSplitsTest : public CandidateRuleTest {};

// The words after the type word are a building (no reference locality is
// known here); a rest that is a compass word or absent gives no copy.
TEST_F(CandidateRulesStreetSplitsTest, SplitAtTypeWord) {
  const struct {
    const char* text;
    const char* building;  // nullptr: no copy
  } cases[] = {
      {"HIGH STREET KENSINGTON", "KENSINGTON"},
      {"HIGH STREET NORTH", nullptr},
      {"HIGH STREET 12", nullptr},
      {"HIGH, STREET KENSINGTON", nullptr},  // a first word ending in a comma
      {"HIGH STREET", nullptr},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.text, 4, 2);
    EXPECT_FALSE(p.RuleSplitStreetAtType(c, 0, true));
    ASSERT_EQ(p.CopyCount(), k.building != nullptr ? 1u : 0u) << k.text;
    if (k.building == nullptr) continue;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(StreetName(copy, 0), "HIGH");
    EXPECT_EQ(S(copy.GetStreetElementList(0, 4)), "STREET");
    ASSERT_EQ(copy.GetBuildingCount(), 1u);
    EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), k.building);
    EXPECT_EQ(copy.GetBuildingTokenInfo1(0), 2);
    EXPECT_EQ(copy.GetBuildingTokenInfo3(0), 4u);
  }
}

// With the reference option set and an address line, the rest is also
// read as the locality; for Great Britain a building name with its type
// word before the street's own name is a reading of its own.
TEST_F(CandidateRulesStreetSplitsTest, SplitAtTypeWordFurtherReadings) {
  {
    RuleProbe p(Arguments(Country::kHKG, kProcessBatch));
    p.m_ui16ReferenceOptions = 0x1;
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "NATHAN ROAD KOWLOON", 4, 1);
    EXPECT_FALSE(p.RuleSplitStreetAtType(c, 0, true));
    ASSERT_EQ(p.CopyCount(), 2u);
    EXPECT_EQ(p.Copy(0).GetLocalityCount(), 0u);
    ASSERT_EQ(p.Copy(1).GetLocalityCount(), 1u);
    EXPECT_EQ(S(p.Copy(1).GetLocalityElementList(0, 1)), "KOWLOON");
    EXPECT_EQ(p.Copy(1).GetBuildingCount(), 0u);
  }
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "ROSE COURT KENSINGTON", 4, 1);
  AddStreetNumber(c, 0, "7");
  EXPECT_FALSE(p.RuleSplitStreetAtType(c, 0, false));
  ASSERT_EQ(p.CopyCount(), 2u);
  const CandidateRecord& building = p.Copy(1);
  ASSERT_EQ(building.GetBuildingCount(), 1u);
  EXPECT_EQ(S(building.GetBuildingElementList(0, 1)), "ROSE");
  EXPECT_EQ(S(building.GetBuildingElementList(0, 3)), "COURT");
  EXPECT_EQ(building.GetBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(StreetName(building, 0), "KENSINGTON");
  EXPECT_EQ(building.GetStreetPartCount(0), 0u);
  EXPECT_EQ(S(building.GetBuildingPartElementList(0, 0, 0)), "7");
}

// The comma must stand after the fourth character; both sides are tried
// as the street, the other side becoming a building.
TEST_F(CandidateRulesStreetSplitsTest, SplitAtSeparator) {
  {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "ABC, DEF GHI");
    EXPECT_FALSE(p.RuleSplitStreetAtSeparator(c, 0, true, true, false));
    EXPECT_EQ(p.CopyCount(), 0u);
  }
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "ABCDE, FGH", 4, 2);
  EXPECT_FALSE(p.RuleSplitStreetAtSeparator(c, 0, true, true, false));
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(StreetName(p.Copy(0), 0), "ABCDE");
  ASSERT_EQ(p.Copy(0).GetBuildingCount(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetBuildingElementList(0, 1)), "FGH");
  EXPECT_EQ(p.Copy(0).GetBuildingTokenInfo3(0), 4u);
  EXPECT_EQ(StreetName(p.Copy(1), 0), "FGH");
  ASSERT_EQ(p.Copy(1).GetBuildingCount(), 1u);
  EXPECT_EQ(S(p.Copy(1).GetBuildingElementList(0, 1)), "ABCDE");
  // The text before the separator keeps the street's line, not its kind.
  EXPECT_EQ(p.Copy(1).GetBuildingTokenInfo1(0), 2);
  EXPECT_EQ(p.Copy(1).GetBuildingTokenInfo3(0), 0u);
}

// The side that is not the street becomes a locality when the lexicon
// knows the place, but not when the word is one of its abbreviations
// (CENTRAL, a district of Hong Kong, is also the long form of CTRL).
TEST_F(CandidateRulesStreetSplitsTest, SplitAtSeparatorPlacesAKnownLocality) {
  const struct {
    const char* street;
    bool locality;  // else a building
    const char* other;
  } cases[] = {
      {"QUEENS ROAD, WAN CHAI", true, "WAN CHAI"},
      {"QUEENS ROAD, CENTRAL", false, "CENTRAL"},
      {"QUEENS ROAD, ABCDEF", false, "ABCDEF"},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.street, 4, 2);
    EXPECT_FALSE(p.RuleSplitStreetAtSeparator(c, 0, true, true, false));
    ASSERT_EQ(p.CopyCount(), 2u) << k.street;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(StreetName(copy, 0), "QUEENS ROAD") << k.street;
    EXPECT_EQ(copy.GetLocalityCount(), k.locality ? 1u : 0u) << k.street;
    EXPECT_EQ(copy.GetBuildingCount(), k.locality ? 0u : 1u) << k.street;
    UniString text;
    if (k.locality) {
      copy.GetLocalityText(0, text, false);
    } else {
      copy.AddressRecord::GetBuildingText(0, text, false, false);
    }
    EXPECT_EQ(ProcessorTesting::Narrow(text), k.other) << k.street;
  }
}

// Spain splits at a slash well inside the name; a right side that is the
// house number itself becomes a residue.
TEST_F(CandidateRulesStreetSplitsTest, SplitAtSeparatorSpanishSlashAndNumber) {
  {
    RuleProbe p(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, "MAYOR 4/PLAZA SOL");
    EXPECT_FALSE(p.RuleSplitStreetAtSeparator(c, 0, true, true, false));
    ASSERT_EQ(p.CopyCount(), 2u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), "MAYOR 4");
    EXPECT_EQ(StreetName(p.Copy(1), 0), "PLAZA SOL");
  }
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  p.m_ucHouseNumberFirst = 1;
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "ABCDE, 12");
  AddStreetNumber(c, 0, "12");
  EXPECT_FALSE(p.RuleSplitStreetAtSeparator(c, 0, true, true, true));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(StreetName(p.Copy(0), 0), "ABCDE");
  ASSERT_EQ(p.Copy(0).GetResidueCount(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetResidueElementList(0, 1)), "12");
}

TEST_F(CandidateRulesStreetSplitsTest, StreetBecomesDeliveryService) {
  const struct {
    const char* street;
    bool copied;
  } cases[] = {{"POSTFACH", true}, {"POSTFACH AM HAFEN", false}, {"HAUPTSTRASSE", false}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_lstDeliveryServiceWords.push_back(T("POSTFACH"));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.street);
    AddStreetNumber(c, 0, "1234");
    EXPECT_FALSE(p.RuleStreetToDeliveryService(c, 0));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.street;
    if (!k.copied) continue;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.GetStreetCount(), 0u);
    ASSERT_EQ(copy.GetDeliveryServiceCount(), 1u);
    UniString number(&allocator);
    copy.GetDeliveryServiceNumberText(0, number, false);
    EXPECT_EQ(ProcessorTesting::Narrow(number), "1234");
    // A sure German delivery word replaces the street reading.
    EXPECT_FALSE(c.IsActive());
  }
}

TEST_F(CandidateRulesStreetSplitsTest, FrenchOrganizationIsTheStreet) {
  const struct {
    const char* street;
    bool buildingFirst;
  } cases[] = {{"RESIDENCE LES PINS", true}, {"LES PINS", false}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.street, 4, 2);
    const std::uint64_t o = c.AddOrganizationEntry(0x1, 0);
    c.SetOrganizationElementListText(o, 1, T("RUE DES LILAS"));
    c.SetOrganizationTokenInfo1(o, 3);
    EXPECT_FALSE(p.RuleFRAOrganizationToStreet(c));
    ASSERT_EQ(p.CopyCount(), 1u) << k.street;
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(S(copy.GetStreetElementList(0, 3)), "RUE");
    EXPECT_EQ(StreetName(copy, 0), "DES LILAS");
    if (k.buildingFirst) {
      EXPECT_EQ(copy.GetOrganizationCount(), 0u);
      ASSERT_EQ(copy.GetBuildingCount(), 1u);
      EXPECT_EQ(copy.GetStreetTokenInfo1(0), 3);
    } else {
      ASSERT_EQ(copy.GetOrganizationCount(), 1u);
      EXPECT_EQ(S(copy.GetOrganizationElementList(0, 1)), "LES PINS");
    }
  }
  RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "LES PINS", 4, 2);
  c.SetOrganizationElementListText(c.AddOrganizationEntry(0x1, 0), 1, T("SOCIETE GENERALE"));
  EXPECT_FALSE(p.RuleFRAOrganizationToStreet(c));
  EXPECT_EQ(p.CopyCount(), 0u);
}

// A Czech street left in the residue, or read as the second locality.
TEST_F(CandidateRulesStreetSplitsTest, CzechStreetFromResidueOrSecondLocality) {
  {
    RuleProbe p(Arguments(Country::kCZE, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    c.SetResidueElementListText(c.AddResidueEntry(0x80000000u, 0), 1, T("NA PORICI"));
    EXPECT_FALSE(p.RuleCZEStreetFromResidue(c));
    ASSERT_EQ(p.CopyCount(), 1u);
    ASSERT_EQ(p.Copy(0).GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), "NA PORICI");
    EXPECT_TRUE(p.Copy(0).GetResidueElementList(0, 1).IsEmpty());
  }
  RuleProbe p(Arguments(Country::kCZE, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddLocality(c, 0x1, "PRAHA");
  AddLocality(c, 0x2, "VINOHRADSKA");
  AddStreet(c, 0x1, "");
  EXPECT_FALSE(p.RuleCZEStreetFromResidue(c));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(StreetName(p.Copy(0), 0), "VINOHRADSKA");
  EXPECT_EQ(p.Copy(0).GetLocalityCount(), 1u);

  RuleProbe q(Arguments(Country::kCZE, kProcessBatch));
  CandidateRecord& d = q.NewCandidate();
  AddLocality(d, 0x1, "PRAHA");
  AddLocality(d, 0x2, "VINOHRADY");
  AddStreet(d, 0x1, "VINOHRADSKA");
  EXPECT_FALSE(q.RuleCZEStreetFromResidue(d));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CandidateRulesStreetSplitsTest, DeliveryServiceBecomesTheStreet) {
  {
    RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T("AM HAFEN"));
    c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, T("3"));
    c.SetDeliveryServiceTokenInfo3(d, 4);
    EXPECT_FALSE(p.RuleDeliveryServiceToStreet(c, d));
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.GetDeliveryServiceCount(), 0u);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), "AM HAFEN");
    EXPECT_EQ(StreetNumber(copy, 0), "3");
    EXPECT_EQ(copy.GetStreetTokenInfo3(0), 4u);
  }
  {
    // The dispatcher hands a German delivery service with a number to it.
    RuleProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T("AM HAFEN"));
    c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, T("3"));
    EXPECT_FALSE(p.ApplyCandidateRules(c));
    bool reached = false;
    for (std::uint64_t i = 0; i < p.CopyCount(); ++i) {
      reached = reached || p.Copy(i).m_aui64RuleSets[0] == (std::uint64_t{1} << 9);
    }
    EXPECT_TRUE(reached);
  }
  // Canada: a rural road with a unit number; a route stays a delivery service.
  const struct {
    const char* text;
    bool copied;
  } cases[] = {{"CONCESSION RD 5", true}, {"RURAL ROUTE", false}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kCAN, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T(k.text));
    c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, T("1200"));
    c.SetDeliveryServiceTokenInfo1(d, 2);
    EXPECT_FALSE(p.RuleDeliveryServiceToStreet(c, d));
    ASSERT_EQ(p.CopyCount(), k.copied ? 1u : 0u) << k.text;
    if (!k.copied) continue;
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), "CONCESSION");
    EXPECT_EQ(S(copy.GetStreetElementList(0, 4)), "RD");
    EXPECT_EQ(StreetNumber(copy, 0), "1200");
    EXPECT_EQ(copy.GetStreetTokenInfo1(0), 2);
    ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
    EXPECT_EQ(S(copy.GetSubBuildingPartElementList(0, 0, 0)), "5");
    EXPECT_EQ(copy.GetDeliveryServiceCount(), 0u);
  }
}

// A delivery service ending in a street-type word without a number is
// offered to the country first (slot 44): a country that takes it retires
// the candidate and the copy carries what the country wrote; otherwise the
// rule makes the street itself.
TEST_F(CandidateRulesStreetSplitsTest, CountryMayTakeTheDeliveryServiceText) {
  class ClaimingProbe : public RuleProbe {
   public:
    using RuleProbe::RuleProbe;
    bool AllowsCandidateRules(CandidateRecord& copy, std::uint64_t entry,
                              const UniString& text) override {
      asked = ProcessorTesting::Narrow(text);
      askedEntry = entry;
      if (claim) copy.SetStreetElementListText(copy.AddStreetEntry(0x41, 0, 0), 2, text);
      return claim;
    }
    bool claim = false;
    std::string asked;
    std::uint64_t askedEntry = 99;
  };
  for (const bool claim : {true, false}) {
    SCOPED_TRACE(claim);
    ClaimingProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.claim = claim;
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T("CONCESSION RD"));
    EXPECT_FALSE(p.RuleDeliveryServiceToStreet(c, d));
    EXPECT_EQ(p.asked, "CONCESSION");
    EXPECT_EQ(p.askedEntry, d);
    EXPECT_EQ(c.m_bActive, claim ? 0 : 1);
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), "CONCESSION");
    EXPECT_EQ(S(copy.GetStreetElementList(0, 4)), claim ? "" : "RD");
  }
}

}  // namespace
}  // namespace QV
