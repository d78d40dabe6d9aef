// The British country-rule dispatcher: which rules a candidate reaches, the
// candidate limit up the chain, and no duplicate copies.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"
#include "tests/support/refdb/BritishReferenceWriter.h"

namespace QV::ProcessorTesting {
namespace {

// Whether some copy of the second list was made by the rule of `bit` alone.
bool MadeBy(GbrProbe& p, std::uint32_t bit) {
  for (std::uint64_t i = 0; i < p.CopyCount(); ++i) {
    if (p.Copy(i).m_aui64RuleSets[2] == std::uint64_t{1} << bit) return true;
  }
  return false;
}

class GbrCountryRulesTest : public GbrTest {
 protected:
  // A candidate as the case builds it and whether the dispatcher's tree
  // holds a copy made by the rule of `bit` alone.
  struct ReadingCase {
    const char* what;
    std::function<void(CandidateRecord&)> build;
    std::uint32_t bit;
    bool made;
  };
  void ExpectReadings(std::initializer_list<ReadingCase> cases) {
    for (const ReadingCase& k : cases) {
      p = Make(6);
      CandidateRecord& c = p->AddSearchCandidate();
      k.build(c);
      p->ApplyCountryRules(c);
      EXPECT_EQ(MadeBy(*p, k.bit), k.made) << k.what;
    }
  }
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  CandidateRecord& PostcodeOnly(const char* code) {
    CandidateRecord& c = p->AddSearchCandidate();
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T(code));
    return c;
  }
  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrCountryRulesTest, OnlyAPostcodeReachesOnlyTheLetterRepair) {
  CandidateRecord& c = PostcodeOnly("S014 7DU");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << kGbrRepairPostalCodeLetters);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[0], 0u);
  EXPECT_EQ(p->Copy(0).m_aui64RuleSets[1], 0u);

  CandidateRecord& empty = p->AddSearchCandidate();
  EXPECT_FALSE(p->ApplyCountryRules(empty));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrCountryRulesTest, RunningTwiceMakesNoSecondCopy) {
  CandidateRecord& c = PostcodeOnly("S014 7DU");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrCountryRulesTest, CandidateLimitAnswersTrueUpTheChain) {
  CandidateRecord& c = PostcodeOnly("S014 7DU");
  // With the search candidate and the parse candidate's 29 fillers, the
  // first copy passes 30 candidates in all.
  for (std::uint64_t i = 0; p->Candidates().Count() + p->CopyCount() < 30; ++i) p->AddFiller(i + 1);
  EXPECT_TRUE(p->ApplyCountryRules(c));
}

TEST_F(GbrCountryRulesTest, ReadingsOfAFullBritishCandidate) {
  // A house name, a flat and a street of one input line, a dependent
  // locality, the post town and a postcode: the tree stays within its
  // bounds and every copy carries the history of the rules that made it.
  CandidateRecord& c = p->AddSearchCandidate();
  c.m_ui64RuleDepth = 0;
  AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET", 4, 3), "12");
  AddBuilding(c, 0x1, "ROSE COTTAGE");
  const std::uint64_t u = AddSubBuilding(c, 0x1, "FLAT");
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, T("3-5"));
  AddLocality(c, 0x1, "MANCHESTER");
  AddLocality(c, 0x2, "ANCOATS");
  c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T("M1 1AE"));
  p->ApplyCountryRules(c);
  EXPECT_GT(p->CopyCount(), 0u);
  EXPECT_LE(p->Candidates().Count() + p->CopyCount(), 31u);
  for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
    EXPECT_NE(p->Copy(i).m_aui64RuleSets[2], 0u) << i;
    EXPECT_LE(p->Copy(i).m_ui64RuleDepth, 7u) << i;
  }
}

void AddContact(CandidateRecord& c, const char* name, std::int64_t line, const char* salutation) {
  const std::uint64_t k = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(k, 1, Text(c.GetAllocator(), name));
  if (salutation != nullptr) c.SetContactElementListText(k, 9, Text(c.GetAllocator(), salutation));
  c.SetContactTokenInfo1(k, line);
  c.SetContactTokenInfo3(k, 4);
}
std::uint64_t AddLocalityAt(CandidateRecord& c, std::uint32_t level, const char* name,
                            std::int64_t line, std::uint32_t origin) {
  const std::uint64_t l = AddLocality(c, level, name);
  c.SetLocalityTokenInfo1(l, line);
  c.SetLocalityTokenInfo3(l, origin);
  return l;
}
std::uint64_t AddBuildingAt(CandidateRecord& c, std::uint32_t level, const char* name,
                            std::int64_t line, const char* number) {
  const std::uint64_t b = AddBuilding(c, level, name);
  c.SetBuildingTokenInfo1(b, line);
  c.SetBuildingTokenInfo3(b, 4);
  if (number != nullptr) {
    c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, Text(c.GetAllocator(), number));
  }
  return b;
}

TEST_F(GbrCountryRulesTest, LinesBeforeTheStreetReachTheirRules) {
  // A contact, a dependent locality or a third locality on the input item
  // right before the street is read as the building; a locality before a
  // street without a number also as building and sub-building.
  const auto contact = [](const char* salutation, std::int64_t streetLine) {
    return [=](CandidateRecord& c) {
      AddContact(c, "ROSE COTTAGE", 1, salutation);
      AddStreet(c, 0x1, "HIGH STREET", 4, streetLine);
    };
  };
  const auto dependent = [](const char* number) {
    return [=](CandidateRecord& c) {
      AddLocalityAt(c, 0x1, "MANCHESTER", 9, 1);
      AddLocalityAt(c, 0x2, "ROSE COTTAGE", 1, 4);
      const std::uint64_t s = AddStreet(c, 0x1, "HIGH STREET", 4, 2);
      if (number != nullptr) AddStreetNumber(c, s, number);
    };
  };
  const auto third = [](std::uint32_t origin) {
    return [=](CandidateRecord& c) {
      AddLocalityAt(c, 0x1, "MANCHESTER", 9, 1);
      AddLocalityAt(c, 0x2, "ANCOATS", 7, 1);
      AddLocalityAt(c, 0x4, "ROSE COTTAGE", 1, origin);
      AddStreet(c, 0x1, "HIGH STREET", 4, 2);
    };
  };
  ExpectReadings({
      {"contact before the street", contact(nullptr, 2), kGbrMoveContactToBuilding, true},
      {"contact with a salutation", contact("MR", 2), kGbrMoveContactToBuilding, false},
      {"contact two items before the street", contact(nullptr, 3), kGbrMoveContactToBuilding,
       false},
      {"dependent locality before a bare street", dependent(nullptr), kGbrMoveLocalityToBuilding,
       true},
      {"the same as building and unit", dependent(nullptr), kGbrMoveLocalityAndStreetToBuilding,
       true},
      {"before a numbered street, no unit reading", dependent("12"),
       kGbrMoveLocalityAndStreetToBuilding, false},
      {"third locality before the street", third(4), kGbrMoveLocalityToBuilding, true},
      {"third locality of another kind of item", third(1), kGbrMoveLocalityToBuilding, false},
  });
}

TEST_F(GbrCountryRulesTest, BuildingHeavyRecordsReachTheirRules) {
  // Three buildings: around the street (the first before it, the second
  // after it) they become organisations and streets; without a street the
  // third is the street when a street type ends it.
  const auto around = [](std::int64_t first) {
    return [=](CandidateRecord& c) {
      AddBuildingAt(c, 0x1, "ACME", first, nullptr);
      AddStreet(c, 0x1, "HIGH STREET", 4, 2);
      AddBuildingAt(c, 0x2, "MILL HOUSE", 3, "5");
      AddBuildingAt(c, 0x4, "OLD YARD", 4, nullptr);
    };
  };
  const auto noStreet = [](const char* second, const char* third) {
    return [=](CandidateRecord& c) {
      AddBuildingAt(c, 0x1, "ACME", 1, nullptr);
      AddBuildingAt(c, 0x2, second, 2, nullptr);
      AddBuildingAt(c, 0x4, third, 3, nullptr);
    };
  };
  ExpectReadings({
      {"three buildings around the street", around(1), kGbrReadThreeBuildingsAroundStreet, true},
      {"the street before the first building", around(3), kGbrReadThreeBuildingsAroundStreet,
       false},
      {"no street, the third a street", noStreet("MILL HOUSE", "STATION ROAD"),
       kGbrMoveBuildingToStreetByType, true},
      {"no street, the third a house", noStreet("STATION ROAD", "MILL HOUSE"),
       kGbrMoveBuildingToStreetByType, false},
  });
}

TEST_F(GbrCountryRulesTest, UnitsOfTheBuildingsItemReachTheirRules) {
  // A numbered unit of the building's own item under a street named like a
  // house swaps street and building when the unit is marked as written; a
  // unit name ending in a number, marked for it, gives that number.
  const auto houseAndUnit = [](CandidateRecord& c, std::uint32_t mark) {
    const std::uint64_t s = AddStreet(c, 0x1, "ROSE", 4, 1);
    c.SetStreetElementListText(s, 4, Text(c.GetAllocator(), "HOUSE"));
    const std::uint64_t b = AddBuildingAt(c, 0x1, "HIGH STREET", 3, nullptr);
    c.SetBuildingTokenInfo2(b, 2);
    const std::uint64_t u = AddSubBuilding(c, 0x1, "FLAT");
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text(c.GetAllocator(), "2"));
    c.SetSubBuildingTokenInfo1(u, 3);
    c.SetSubBuildingTokenInfo3(u, 4);
    c.SetSubBuildingTokenInfo2(u, 1);
    c.SetSubBuildingAttr1(u, mark);
  };
  const auto namedUnit = [](CandidateRecord& c, std::uint32_t mark) {
    AddStreet(c, 0x1, "HIGH STREET", 4, 1);
    const std::uint64_t u = AddSubBuilding(c, 0x1, "ROSE COURT 5");
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text(c.GetAllocator(), "A"));
    c.SetSubBuildingAttr3(u, mark);
  };
  ExpectReadings({
      {"unit marked as written", [&](CandidateRecord& c) { houseAndUnit(c, 0x1000); },
       kGbrSwapStreetAndBuilding, true},
      {"unit not marked", [&](CandidateRecord& c) { houseAndUnit(c, 0); },
       kGbrSwapStreetAndBuilding, false},
      {"unit name marked for its number", [&](CandidateRecord& c) { namedUnit(c, 0x10); },
       kGbrSplitNumberFromSubBuildingName, true},
      {"unit name not marked", [&](CandidateRecord& c) { namedUnit(c, 0); },
       kGbrSplitNumberFromSubBuildingName, false},
  });
  // The swapped reading: the house-named street is the building, the
  // building the street with the unit's number.
  p = Make(6);
  CandidateRecord& c = p->AddSearchCandidate();
  houseAndUnit(c, 0x1000);
  p->ApplyCountryRules(c);
  bool found = false;
  for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
    const CandidateRecord& copy = p->Copy(i);
    if (copy.m_aui64RuleSets[2] != std::uint64_t{1} << kGbrSwapStreetAndBuilding) continue;
    found = true;
    ASSERT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(StreetName(copy, 0), "HIGH");
    EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 4).JoinText()), "STREET");
    EXPECT_EQ(StreetNumber(copy, 0), "2");
    ASSERT_EQ(copy.GetBuildingCount(), 1u);
    UniString building(&allocator);
    static_cast<const AddressRecord&>(copy).GetBuildingText(0, building, false, false);
    EXPECT_EQ(Narrow(building), "ROSE HOUSE");
  }
  EXPECT_TRUE(found);
}

TEST_F(GbrCountryRulesTest, ALocalityTheReferenceDoesNotKnowBecomesAResidue) {
  // ANCOATS is a known dependent locality, MANCHESTER a known post town.
  struct Case {
    const char* town;
    const char* dependent;
    bool made;
    const char* residue;
  };
  for (const Case k : {Case{"GOTHAM", "ANCOATS", true, "GOTHAM"},
                       Case{"MANCHESTER", "GOTHAM", true, "GOTHAM"},
                       Case{"MANCHESTER", "ANCOATS", false, ""},
                       Case{"GOTHAM", "METROPOLIS", false, ""}}) {
    Testing::BritishReferenceWriter w = Testing::BritishReference(6);
    w.Build();
    UseDatabase(w.data, "GBR5BI.MD");
    p = std::make_unique<GbrProbe>(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p->AddSearchCandidate();
    AddLocality(c, 0x1, k.town);
    AddLocality(c, 0x2, k.dependent);
    p->ApplyCountryRules(c);
    EXPECT_EQ(MadeBy(*p, kGbrMoveLocalityToResidue), k.made) << k.town << "/" << k.dependent;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      const CandidateRecord& copy = p->Copy(i);
      if (copy.m_aui64RuleSets[2] != std::uint64_t{1} << kGbrMoveLocalityToResidue) continue;
      EXPECT_EQ(copy.GetLocalityCount(), 1u) << k.town;
      EXPECT_EQ(ResidueTexts(copy), k.residue) << k.town;
    }
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
