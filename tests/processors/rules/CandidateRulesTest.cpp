// The candidate rules one by one. Each candidate starts at depth 5, so the
// copies a rule makes (depth 6) stay in the second list undispatched and
// show exactly what that rule did.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class RuleProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::RuleCHNNumberLettersToStreet;
  using CountryProcessor::RuleBuildingNumberFromName;
  using CountryProcessor::RuleFirstLevelledStreet;
  using CountryProcessor::RuleHKGBuildingLevel2;
  using CountryProcessor::RuleMergeBuildingAndSubBuilding;
  using CountryProcessor::RuleMergeSubBuildings;
  using CountryProcessor::RuleLetterNumberFromName;
  using CountryProcessor::RuleLocalitiesSameLevel;
  using CountryProcessor::RuleMEXEntreToAddInfo;
  using CountryProcessor::RuleNameTailNumber;
  using CountryProcessor::RuleSecondStreetNumber;
  using CountryProcessor::RuleSeveralPostalCodes;
  using CountryProcessor::RuleStreetTypeAsName;
  using CountryProcessor::RuleStreetsSameLevel;
  using CountryProcessor::RuleSecondStreetFirst;
  using CountryProcessor::m_bStreetAnalysed;

  CandidateRecord& Isolated() {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = 5;
    return c;
  }
  CandidateList& Copies() { return m_addedCandidates; }
};

std::string Str(const UniString& text) {
  std::string out;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    out += static_cast<char>(text.GetUnits()[i]);
  }
  return out;
}

std::string List(const CandidateRecord& c, std::uint64_t street, int e) {
  return Str(c.GetStreetElementList(street, e).JoinText());
}

std::string Number(const CandidateRecord& c, std::uint64_t street) {
  if (c.GetStreetPartCount(street) == 0) return "";
  return Str(c.GetStreetPartElementList(street, 0, 0).JoinText());
}

class CandidateRulesTest : public CountryProcessorFixture {
 protected:
  // A street on input line 1 with `name` and, unless empty, the house
  // number `number` from the same line.
  static std::uint64_t AddStreet(CandidateRecord& c, const char* name, const char* number) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    c.SetStreetTokenInfo1(s, 1);
    if (*number != '\0') {
      c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, 0, 0, Text(number));
      c.SetStreetPartTokenInfo1(s, 0, 1);
    }
    return s;
  }
};

// "HIGH STREET 12" with the number 18: the two numbers read as the range
// 12-18 first; the plain reading keeps 12 and moves the old number into a
// sub-building. A span over 20 or odd against even gives the plain copy only.
TEST_F(CandidateRulesTest, NameTailNumberRangeAndPlainReadings) {
  struct Case {
    const char* number;
    bool range;
  };
  for (const Case& k : {Case{"18", true}, Case{"33", false}, Case{"17", false}}) {
    RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "HIGH STREET 12", k.number);
    EXPECT_FALSE(p.RuleNameTailNumber(c, 0));
    CandidateList& copies = p.Copies();
    ASSERT_EQ(copies.Count(), k.range ? 2u : 1u) << k.number;
    if (k.range) {
      EXPECT_EQ(Number(copies[0], 0), std::string("12-") + k.number);
      EXPECT_EQ(List(copies[0], 0, 2), "HIGH STREET");
      EXPECT_EQ(copies[0].m_aui32ChangeFlags[0] & 0x100u, 0x100u);
    }
    const CandidateRecord& plain = copies[copies.Count() - 1];
    EXPECT_EQ(Number(plain, 0), "12") << k.number;
    EXPECT_EQ(List(plain, 0, 2), "HIGH STREET");
    ASSERT_EQ(plain.GetSubBuildingCount(), 1u);
    EXPECT_EQ(Str(plain.GetSubBuildingPartElementList(0, 0, 0).JoinText()), k.number);
    EXPECT_EQ(plain.m_aui64RuleSets[0], std::uint64_t{1} << 1);
    // The given candidate is unchanged.
    EXPECT_EQ(List(c, 0, 2), "HIGH STREET 12");
  }
}

TEST_F(CandidateRulesTest, NameTailNumberRefusals) {
  {
    // A Spanish number from a field of its own keeps its place.
    RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "MAYOR 12", "33");
    c.SetStreetPartTokenInfo3(0, 0, 512);
    EXPECT_FALSE(p.RuleNameTailNumber(c, 0));
    EXPECT_EQ(p.Copies().Count(), 0u);
  }
  for (const char* name : {"HIGHSTREET12", "HIGH STREET 12A"}) {
    RuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, name, "");
    EXPECT_FALSE(p.RuleNameTailNumber(c, 0));
    EXPECT_EQ(p.Copies().Count(), 0u) << name;
  }
}

// A name ending in digits and a number of letters only: the digits and
// the letters become the number.
TEST_F(CandidateRulesTest, LetterNumberFromName) {
  struct Case {
    const char* name;
    const char* number;
    const char* joined;  // null: no copy
    const char* rest;
  };
  const Case cases[] = {
      {"MAIN ST 12", "B", "12B", "MAIN ST"},
      {"MAIN ST 12", "", "12", "MAIN ST"},
      {"MAIN ST 12", "4", nullptr, ""},   // a number with a digit stays
      {"MAIN ST 12A", "B", nullptr, ""},  // the name's last word is not digits
  };
  for (const Case& k : cases) {
    RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, k.name, k.number);
    EXPECT_FALSE(p.RuleLetterNumberFromName(c, 0));
    ASSERT_EQ(p.Copies().Count(), k.joined != nullptr ? 1u : 0u) << k.name << "/" << k.number;
    if (k.joined == nullptr) continue;
    EXPECT_EQ(Number(p.Copies()[0], 0), k.joined);
    EXPECT_EQ(List(p.Copies()[0], 0, 2), k.rest);
    EXPECT_EQ(p.Copies()[0].m_aui32ChangeFlags[0] & 0x40u, 0x40u);
  }
}

// A number glued to letters before the street: "12A" before "ROAD" gives
// the number 12 and the name "A ROAD"; a number after the street stays.
TEST_F(CandidateRulesTest, ChineseNumberLettersMoveIntoTheStreet) {
  for (const bool before : {true, false}) {
    RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "ROAD", "12A");
    c.SetStreetTokenInfo2(0, 5);
    c.SetStreetPartTokenInfo2(0, 0, before ? 3 : 7);
    EXPECT_FALSE(p.RuleCHNNumberLettersToStreet(c, 0, 0));
    if (!before) {
      EXPECT_EQ(p.Copies().Count(), 0u);
      continue;
    }
    ASSERT_EQ(p.Copies().Count(), 1u);
    EXPECT_EQ(Number(p.Copies()[0], 0), "12");
    EXPECT_EQ(List(p.Copies()[0], 0, 2), "A ROAD");
  }
}

TEST_F(CandidateRulesTest, StreetTypeAsNameRetiresOnPlainTypeWords) {
  struct Case {
    std::int32_t country;
    const char* name;
    bool copied;
    bool retired;
  };
  const Case cases[] = {
      {Country::kUSA, "ROAD", true, true},
      {Country::kUSA, "CLOSE", true, false},
      {Country::kUSA, "SMITH", false, false},
      {Country::kDEU, "ROAD", false, false},
  };
  for (const Case& k : cases) {
    RuleProcessor p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, k.name, "");
    c.SetStreetElementListText(0, 3, Text("AVENUE"));
    EXPECT_FALSE(p.RuleStreetTypeAsName(c, 0));
    EXPECT_EQ(p.Copies().Count(), k.copied ? 1u : 0u) << k.name;
    EXPECT_EQ(c.IsActive(), !k.retired) << k.name;
    if (!k.copied) continue;
    const CandidateRecord& copy = p.Copies()[0];
    EXPECT_EQ(List(copy, 0, 2), "AVENUE");
    EXPECT_EQ(List(copy, 0, 4), k.name);
    EXPECT_EQ(List(copy, 0, 3), "");
  }
}

TEST_F(CandidateRulesTest, MexicanEntreClauseBecomesAdditionalInformation) {
  RuleProcessor p(Arguments(Country::kMEX, kProcessBatch));
  CandidateRecord& c = p.Isolated();
  AddStreet(c, "REFORMA", "");
  c.SetStreetElementListText(0, 4, Text("NORTE"));  // post words: passed over
  AddStreet(c, "JUAREZ entre MORELOS Y HIDALGO", "");
  EXPECT_FALSE(p.RuleMEXEntreToAddInfo(c, c.GetStreetCount()));
  ASSERT_EQ(p.Copies().Count(), 1u);
  EXPECT_EQ(List(p.Copies()[0], 1, 2), "JUAREZ");
  EXPECT_EQ(List(p.Copies()[0], 1, 9), "entre MORELOS Y HIDALGO");
}

// Three postal codes, one empty: the empty one is dropped from the given
// candidate, which is retired; each copy keeps one postal code and holds
// the other as residue.
TEST_F(CandidateRulesTest, SeveralPostalCodesGiveOneCopyEach) {
  RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.Isolated();
  for (const char* code : {"10115", "", "80331"}) {
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 0, Text(code));
  }
  EXPECT_FALSE(p.RuleSeveralPostalCodes(c));
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(c.GetPostalCodeCount(), 2u);
  ASSERT_EQ(p.Copies().Count(), 2u);
  const char* kept[] = {"10115", "80331"};
  for (std::uint64_t j = 0; j < 2; ++j) {
    const CandidateRecord& copy = p.Copies()[j];
    ASSERT_EQ(copy.GetPostalCodeCount(), 1u);
    UniString text;
    copy.GetPostalCodeText(0, text);
    EXPECT_EQ(Str(text), kept[j]);
    ASSERT_EQ(copy.GetResidueCount(), 1u);
    copy.GetResidueText(0, text);
    EXPECT_EQ(Str(text), kept[1 - j]);
  }
}

// Two localities on level 2: without the level mode (and outside France)
// each copy keeps one and holds the other as residue; for France each copy
// moves one of them to the lowest free level, here 1.
TEST_F(CandidateRulesTest, LocalitiesOnOneLevelBecomeAlternatives) {
  for (const std::int32_t country : {Country::kDEU, Country::kFRA}) {
    RuleProcessor p(Arguments(country, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    c.SetLocalityElementListText(c.AddLocalityEntry(0x2), 1, Text("NORD"));
    c.SetLocalityElementListText(c.AddLocalityEntry(0x2), 1, Text("SUD"));
    EXPECT_FALSE(p.RuleLocalitiesSameLevel(c));
    EXPECT_FALSE(c.IsActive());
    ASSERT_EQ(p.Copies().Count(), 2u);
    const CandidateRecord& a = p.Copies()[0];
    const CandidateRecord& b = p.Copies()[1];
    if (country == Country::kDEU) {
      ASSERT_EQ(a.GetLocalityCount(), 1u);
      ASSERT_EQ(b.GetLocalityCount(), 1u);
      UniString text;
      a.GetLocalityText(0, text, false);
      EXPECT_EQ(Str(text), "NORD");
      b.GetLocalityText(0, text, false);
      EXPECT_EQ(Str(text), "SUD");
      EXPECT_EQ(a.GetResidueCount(), 1u);
    } else {
      EXPECT_EQ(a.GetLocalityLevel(1), 1u);
      EXPECT_EQ(a.GetLocalityLevel(0), 2u);
      EXPECT_EQ(b.GetLocalityLevel(0), 1u);
      EXPECT_EQ(b.GetLocalityLevel(1), 2u);
    }
  }
}

TEST_F(CandidateRulesTest, StreetsOnOneLevel) {
  {
    // An empty repeated street without a number is dropped, no copy made.
    RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "HAUPTSTRASSE", "1");
    AddStreet(c, "", "");
    EXPECT_FALSE(p.RuleStreetsSameLevel(c));
    EXPECT_EQ(c.GetStreetCount(), 1u);
    EXPECT_EQ(p.Copies().Count(), 0u);
    EXPECT_TRUE(c.IsActive());
  }
  {
    RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "HAUPTSTRASSE", "1");
    AddStreet(c, "BAHNHOFSTRASSE", "");
    EXPECT_FALSE(p.RuleStreetsSameLevel(c));
    EXPECT_FALSE(c.IsActive());
    ASSERT_EQ(p.Copies().Count(), 2u);
    EXPECT_EQ(p.Copies()[0].GetStreetLevel(1), 2u);
    EXPECT_EQ(p.Copies()[0].GetStreetLevel(0), 1u);
    EXPECT_EQ(p.Copies()[1].GetStreetLevel(0), 2u);
  }
}

// A second street holding only a number: it becomes a sub-building; for
// Australia a further copy reads "2 SMITH ST" with the number 45.
TEST_F(CandidateRulesTest, SecondStreetHoldingOnlyANumber) {
  for (const std::int32_t country : {Country::kDEU, Country::kAUS}) {
    RuleProcessor p(Arguments(country, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "SMITH", "2");
    c.SetStreetElementListText(0, 4, Text("ST"));
    c.SetStreetTokenInfo2(0, 5);
    c.SetStreetPartTokenInfo2(0, 0, 3);
    const std::uint64_t second = AddStreet(c, "", "45");
    c.GetStreetElementList(second, 2).Clear();
    EXPECT_FALSE(p.RuleSecondStreetNumber(c));
    EXPECT_FALSE(c.IsActive());
    ASSERT_EQ(p.Copies().Count(), country == Country::kAUS ? 2u : 1u);
    const CandidateRecord& unit = p.Copies()[0];
    ASSERT_EQ(unit.GetSubBuildingCount(), 1u);
    EXPECT_EQ(Str(unit.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "45");
    EXPECT_EQ(Number(unit, 0), "2");
    if (country != Country::kAUS) continue;
    const CandidateRecord& joined = p.Copies()[1];
    ASSERT_EQ(joined.GetStreetCount(), 1u);
    EXPECT_EQ(List(joined, 0, 2), "2 SMITH");
    EXPECT_EQ(List(joined, 0, 4), "ST");
    EXPECT_EQ(Number(joined, 0), "45");
  }
}

// The second street first: in Turkey, once the street analysis has run,
// the house number goes with the street on level 1, on the given
// candidate and on the copy alike.
TEST_F(CandidateRulesTest, SecondStreetFirstCarriesTheTurkishNumber) {
  const struct {
    bool analysed;
    bool numberOnFirst;
    const char* givenFirst;   // the number of the given candidate's streets
    const char* givenSecond;
    const char* copyFirst;    // the copy's level-1 and level-2 streets
    const char* copySecond;
  } cases[] = {
      {true, false, "12", "", "12", ""},
      {false, false, "", "12", "12", ""},
      {true, true, "12", "", "12", ""},
      {false, true, "12", "", "", "12"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.analysed) + std::to_string(k.numberOnFirst));
    RuleProcessor p(Arguments(Country::kTUR, kProcessBatch));
    p.m_bStreetAnalysed = k.analysed ? 1 : 0;
    CandidateRecord& c = p.Isolated();
    AddStreet(c, "ATATURK CADDESI", k.numberOnFirst ? "12" : "");
    const std::uint64_t second = AddStreet(c, "CUMHURIYET SOKAK", k.numberOnFirst ? "" : "12");
    c.SetStreetLevel(second, 2);
    EXPECT_FALSE(p.RuleSecondStreetFirst(c, 0, second));
    EXPECT_EQ(Number(c, 0), k.givenFirst);
    EXPECT_EQ(Number(c, second), k.givenSecond);
    ASSERT_EQ(p.Copies().Count(), 1u);
    const CandidateRecord& copy = p.Copies()[0];
    ASSERT_EQ(copy.GetStreetCount(), 2u);
    EXPECT_EQ(List(copy, 0, 2), "CUMHURIYET SOKAK");
    EXPECT_EQ(copy.GetStreetLevel(0), 1u);
    EXPECT_EQ(Number(copy, 0), k.copyFirst);
    EXPECT_EQ(Number(copy, 1), k.copySecond);
  }
}

TEST_F(CandidateRulesTest, FirstLevelledStreetWithoutLevelsMakesAnEmptyCopyOnly) {
  RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.Isolated();
  c.m_ui64RuleDepth = 0;
  c.AddStreetEntry(0, 0, 0);
  c.AddStreetEntry(0, 0, 0);
  EXPECT_FALSE(p.RuleFirstLevelledStreet(c));
  ASSERT_EQ(p.Copies().Count(), 1u);
  EXPECT_EQ(p.Copies()[0].GetStreetCount(), 0u);

  RuleProcessor q(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& d = q.Isolated();
  d.AddStreetEntry(0, 0, 0);
  d.AddStreetEntry(0x4, 0, 0);
  EXPECT_FALSE(q.RuleFirstLevelledStreet(d));
  ASSERT_EQ(q.Copies().Count(), 1u);
  ASSERT_EQ(q.Copies()[0].GetStreetCount(), 1u);
  EXPECT_EQ(q.Copies()[0].GetStreetLevel(0), 1u);
}

TEST_F(CandidateRulesTest, FirstLevelledStreetGivingUpOnAFullListStopsTheTree) {
  // The empty copy stays in the list; when it is the one that fills the
  // list, the rule reports the stop a handed-on copy would, so that the
  // dispatcher tries no further rule past the candidate limit.
  RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.Isolated();
  c.m_ui64RuleDepth = 0;
  c.AddStreetEntry(0, 0, 0);
  for (int i = 0; i < 29; ++i) p.Copies().AppendNew();  // 30 candidates
  EXPECT_TRUE(p.RuleFirstLevelledStreet(c));
  EXPECT_EQ(p.Copies().Count(), 30u);
}

std::string BuildingName(const CandidateRecord& c, std::uint64_t b) {
  return Str(c.GetBuildingElementList(b, 1).JoinText());
}
std::string SubBuildingName(const CandidateRecord& c, std::uint64_t u) {
  return Str(c.GetSubBuildingElementList(u, 1).JoinText());
}

TEST_F(CandidateRulesTest, BuildingNameEndingInANumber) {
  struct Case {
    const char* name;
    const char* rest;  // null: no copy
    const char* number;
  };
  for (const Case& k : {Case{"TOWER 5", "TOWER", "5"}, Case{"TOWER 5A", nullptr, ""},
                        Case{"TOWER5", nullptr, ""}}) {
    RuleProcessor p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    c.SetBuildingElementListText(c.AddBuildingEntry(0x1, 0, 0), 1, Text(k.name));
    EXPECT_FALSE(p.RuleBuildingNumberFromName(c, 0));
    ASSERT_EQ(p.Copies().Count(), k.rest != nullptr ? 1u : 0u) << k.name;
    if (k.rest == nullptr) continue;
    const CandidateRecord& copy = p.Copies()[0];
    EXPECT_EQ(BuildingName(copy, 0), k.rest);
    ASSERT_EQ(copy.GetBuildingPartCount(0), 1u);
    EXPECT_EQ(Str(copy.GetBuildingPartElementList(0, 0, 0).JoinText()), k.number);
  }
}

TEST_F(CandidateRulesTest, HongKongBuildingMovesToTheSecondLevel) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& c = p.Isolated();
  c.SetBuildingElementListText(c.AddBuildingEntry(0x1, 0, 0), 1, Text("GARDEN COURT"));
  EXPECT_FALSE(p.RuleHKGBuildingLevel2(c, 0));
  ASSERT_EQ(p.Copies().Count(), 1u);
  const CandidateRecord& copy = p.Copies()[0];
  ASSERT_EQ(copy.GetBuildingCount(), 2u);
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);
  EXPECT_EQ(BuildingName(copy, 0), "");
  EXPECT_EQ(copy.GetBuildingLevel(1), 2u);
  EXPECT_EQ(BuildingName(copy, 1), "GARDEN COURT");
}

TEST_F(CandidateRulesTest, TwoSubBuildingsMerge) {
  struct Case {
    std::int32_t country;
    const char* first;
    const char* second;
    const char* merged;  // null: no copy
  };
  const Case cases[] = {
      {Country::kDEU, "APARTMENT", "REAR", "APARTMENT REAR"},
      {Country::kDEU, "12", "REAR", nullptr},        // a bare number stays apart
      {Country::kSGP, "UNIT", "FLOOR", nullptr},     // a unit on a level
      {Country::kSGP, "BLOCK", "WING", "BLOCK WING"},
  };
  for (const Case& k : cases) {
    RuleProcessor p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x1, 0, 0), 1, Text(k.first));
    c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x2, 0, 0), 1, Text(k.second));
    EXPECT_FALSE(p.RuleMergeSubBuildings(c, 0, 1));
    ASSERT_EQ(p.Copies().Count(), k.merged != nullptr ? 1u : 0u) << k.first;
    if (k.merged == nullptr) continue;
    ASSERT_EQ(p.Copies()[0].GetSubBuildingCount(), 1u);
    EXPECT_EQ(SubBuildingName(p.Copies()[0], 0), k.merged);
  }
}

// The text read first comes first; Ireland keeps a sub-building read
// before the building as a sub-building, Great Britain leaves a flat alone.
TEST_F(CandidateRulesTest, BuildingAndSubBuildingMergeInReadingOrder) {
  struct Case {
    std::int32_t country;
    const char* sub;
    std::int64_t subAux;
    const char* merged;  // null: no copy
    bool asSubBuilding;
  };
  const Case cases[] = {
      {Country::kDEU, "WEST WING", 1, "WEST WING ROSE HOUSE", false},
      {Country::kDEU, "WEST WING", 9, "ROSE HOUSE WEST WING", false},
      {Country::kIRL, "WEST WING", 1, "WEST WING ROSE HOUSE", true},
      {Country::kGBR, "Flat 2", 1, nullptr, false},
  };
  for (const Case& k : cases) {
    RuleProcessor p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.Isolated();
    const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(b, 1, Text("ROSE HOUSE"));
    c.SetBuildingTokenInfo2(b, 5);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(u, 1, Text(k.sub));
    c.SetSubBuildingTokenInfo2(u, k.subAux);
    EXPECT_FALSE(p.RuleMergeBuildingAndSubBuilding(c, 0, 0));
    ASSERT_EQ(p.Copies().Count(), k.merged != nullptr ? 1u : 0u) << k.sub;
    if (k.merged == nullptr) continue;
    const CandidateRecord& copy = p.Copies()[0];
    EXPECT_EQ(copy.GetBuildingCount(), k.asSubBuilding ? 0u : 1u);
    EXPECT_EQ(copy.GetSubBuildingCount(), k.asSubBuilding ? 1u : 0u);
    EXPECT_EQ(k.asSubBuilding ? SubBuildingName(copy, 0) : BuildingName(copy, 0), k.merged);
  }
}

}  // namespace
}  // namespace QV
