// The Chinese and Korean country rules.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks the Chinese and Korean country rules on hand-built candidates, some through
// ApplyCountryRules and some by calling a single rule with the indexes of the entries it should
// work on. Chinese text goes in through Wide and is read back through Units as UTF-16, while Latin
// results are compared as narrow text. The rules answer false throughout, so a test looks at the
// number of copies first and then at their entries.
class CountryRulesChinaKoreaTest : public CountryProcessorFixture {};

// The length is counted up to the terminating zero, so the text must not be null and must end in
// one. It is a count of UTF-16 units, not of characters.
UniString Wide(const char16_t* text) {
  return UniString::ConstructFromUnitsCounted(
      text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
}

// Joins the whole list and copies the units out, so the result stays valid after the local
// UniString is gone. The length is passed along, so no terminating zero is needed.
std::u16string Units(const ElementItemList& list) {
  const UniString text = list.JoinText();
  return std::u16string(text.GetUnits(), text.GetUnitLength());
}

TEST_F(CountryRulesChinaKoreaTest, ShortChineseCityGetsItsSuffix) {
  RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t l = candidate.AddLocalityEntry(0x1);
  // A two-character city name without a suffix. The rule appends U+5E02, the character for "city",
  // which makes it three characters long.
  candidate.SetLocalityElementListText(l, 1, Wide(u"\u5317\u4EAC"));
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(Units(p.Copy(0).GetLocalityElementList(0, 1)), u"\u5317\u4EAC\u5E02");
  EXPECT_EQ(p.Copy(0).m_ui32ProcessorFlags, 4u);

  RuleProcessor q(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& latin = q.AddSearchCandidate();
  // This name is Latin and longer than two characters, and it is left as it is.
  AddLocality(latin, 0x1, "BEIJING");
  EXPECT_FALSE(q.ApplyCountryRules(latin));
  EXPECT_EQ(q.CopyCount(), 0u);
}

// The level-3 locality's whole text, its further information included,
// names the bare street.
TEST_F(CountryRulesChinaKoreaTest, LevelThreeLocalityNamesTheBareStreet) {
  struct Case {
    const char* addInfo;  // locality list 9
    const char* expected;
  };
  for (const Case& c : {Case{"", "CHAOYANG"}, Case{"EAST", "CHAOYANG EAST"}}) {
    SCOPED_TRACE(c.addInfo);
    RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    // The street entry exists but has no text, which is what makes it bare. The rule fills this
    // entry and adds no second street.
    candidate.AddStreetEntry(0x1, 0, 0);
    // Flag 0x4 is the bit of the third locality level.
    const std::uint64_t l = AddLocality(candidate, 0x4, "CHAOYANG");
    if (*c.addInfo != '\0') candidate.SetLocalityElementListText(l, 9, Text(c.addInfo));
    EXPECT_FALSE(p.MoveLocalityToBareStreet(candidate, 0, l));
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), c.expected);
    // The locality is moved, not copied: its text now names the street, so the entry must be gone.
    EXPECT_EQ(p.Copy(0).GetLocalityCount(), 0u);
  }
}

// The district joined before the street name must stand in an input line.
TEST_F(CountryRulesChinaKoreaTest, LevelThreeLocalityPrefixesTheStreetFoundInTheInput) {
  struct Case {
    const char* line;
    const char* addInfo;  // locality list 9
    const char* expected;  // "" when no copy is made
  };
  // The locality text is put before the street name without a space, and the result is looked up
  // in the line: "CHAOYANG" and "BEILU" give "CHAOYANGBEILU". With "EAST" in list 9 the prefix is
  // "CHAOYANG EAST", which gives "CHAOYANG EASTBEILU". "HAIDIAN 8" contains neither, so no copy is
  // made.
  for (const Case& c : {Case{"CHAOYANGBEILU 8", "", "CHAOYANGBEILU"},
                        Case{"CHAOYANG EASTBEILU 8", "EAST", "CHAOYANG EASTBEILU"},
                        Case{"HAIDIAN 8", "", ""}}) {
    SCOPED_TRACE(c.line);
    RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
    // The line has to be added before the rule is called, since the rule searches it.
    AddDeliveryLine(p.Input(), c.line);
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "BEILU");
    const std::uint64_t l = AddLocality(candidate, 0x4, "CHAOYANG");
    if (*c.addInfo != '\0') candidate.SetLocalityElementListText(l, 9, Text(c.addInfo));
    EXPECT_FALSE(p.PrefixStreetWithLocality(candidate, 0, l));
    if (*c.expected == '\0') {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), 0), c.expected);
    EXPECT_EQ(p.Copy(0).GetLocalityCount(), 0u);
  }
}

TEST_F(CountryRulesChinaKoreaTest, LatinProvinceBecomesTheCity) {
  RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t l = candidate.AddLocalityEntry(0x1);
  // The name ends in U+533A, the character for "district", so the level-1 locality is not a city
  // yet.
  candidate.SetLocalityElementListText(l, 1, Wide(u"\u671D\u9633\u533A"));
  AddProvince(candidate, 0x1, "BEIJING");
  EXPECT_FALSE(p.MakeCityFromLatinProvince(candidate, 0, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetProvinceCount(), 0u);
  ASSERT_EQ(copy.GetLocalityCount(), 2u);
  // The province text becomes the city with "SHI" added directly, without a space. The new entry
  // stands at index 0 with level 1, and the district moves down to level 2.
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "BEIJINGSHI");
  EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
  EXPECT_EQ(copy.GetLocalityLevel(1), 2u);
}

TEST_F(CountryRulesChinaKoreaTest, BuildingAndUnitMakeTheStreetAndItsNumber) {
  RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t b = candidate.AddBuildingEntry(0x1, 0, 0);
  // The building text ends in U+8DEF, the character for "road", and the unit below is a number
  // followed by U+53F7, the character for "number". Together they read as a street and its house
  // number, and the candidate has no street of its own.
  candidate.SetBuildingElementListText(b, 1, Wide(u"\u5EFA\u56FD\u8DEF"));
  const std::uint64_t u = candidate.AddSubBuildingEntry(0x1, 0, 0);
  candidate.SetSubBuildingElementListText(u, 1, Wide(u"88\u53F7"));
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  EXPECT_EQ(copy.GetSubBuildingCount(), 0u);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(Units(copy.GetStreetElementList(0, 2)), u"\u5EFA\u56FD\u8DEF");
  ASSERT_EQ(copy.GetStreetPartCount(0), 1u);
  // The unit text keeps its suffix and goes into list 0 of the street's part, the place of the
  // house number.
  EXPECT_EQ(Units(copy.GetStreetPartElementList(0, 0, 0)), u"88\u53F7");
}

TEST_F(CountryRulesChinaKoreaTest, MixedScriptLocalitySplitsIntoCityAndProvince) {
  RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  const std::uint64_t l = candidate.AddLocalityEntry(0x1);
  // One locality holds a Latin and a Chinese part with a space between them. The Chinese part
  // stays as the city in list 1, and the Latin part becomes a province in list 3.
  candidate.SetLocalityElementListText(l, 1, Wide(u"GUANGDONG \u6DF1\u5733"));
  EXPECT_FALSE(p.SplitMixedScriptLocality(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(Units(copy.GetLocalityElementList(0, 1)), u"\u6DF1\u5733");
  ASSERT_EQ(copy.GetProvinceCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetProvinceElementList(0, 3).JoinText()), "GUANGDONG");
}

TEST_F(CountryRulesChinaKoreaTest, KoreanResidueJoinsTheLocalityBothWays) {
  RuleProcessor p(Arguments(Country::kKOR, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "SEOUL");
  const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
  candidate.SetResidueElementListText(r, 1, Text("GANGNAM"));
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // There is one copy for each order of the two texts, joined by a comma without a space. The
  // locality text comes first in copy 0 and the residue text in copy 1.
  ASSERT_EQ(p.CopyCount(), 2u);
  EXPECT_EQ(Narrow(p.Copy(0).GetLocalityElementList(0, 1).JoinText()), "SEOUL,GANGNAM");
  EXPECT_EQ(Narrow(p.Copy(1).GetLocalityElementList(0, 1).JoinText()), "GANGNAM,SEOUL");
  EXPECT_EQ(p.Copy(0).residueEntries.Count(), 0u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CountryRulesChinaKoreaTest, DistrictPrefixOfTheStreetBecomesALocality) {
  // The key index holds a character above U+00FF as '_': every
  // three-character Chinese head is the key "___", district 7.
  struct Case {
    const char16_t* name;
    bool withReference;
    const char16_t* district;  // nullptr: no copy
    const char16_t* street;
  };
  const Case cases[] = {
      {u"\u6D77\u6DC0\u533A\u4E2D\u5173\u6751\u5927\u8857", true, u"\u6D77\u6DC0\u533A",
       u"\u4E2D\u5173\u6751\u5927\u8857"},
      {u"\u6D77\u6DC0\u533A\u4E2D\u5173", true, nullptr, nullptr},  // five characters
      {u"HAIDIANQU ZHONGGUANCUN", true, nullptr, nullptr},           // Latin only
      {u"\u6D77\u6DC0\u533A\u4E2D\u5173\u6751\u5927\u8857", false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withReference ? "with reference" : "without reference");
    if (c.withReference) {
      Testing::ReferenceDataWriter writer;
      // This one key matches whichever three Chinese characters begin the name, so the lookup
      // confirms the length of the head and not the district itself.
      writer.AddKey(0, "___", {7}, {});
      UseDatabase(writer, "CHN5BI.MD");
    } else {
      // The database belongs to the fixture and would otherwise remain from the pass before. This
      // case has the same name as the first one, so with the old database it would produce a copy.
      database.reset();
    }
    RuleProcessor p(Arguments(Country::kCHN, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    const std::uint64_t s = candidate.AddStreetEntry(0x1, 0, 0);
    candidate.SetStreetElementListText(s, 2, Wide(c.name));
    EXPECT_FALSE(p.SplitDistrictPrefixFromStreet(candidate, s));
    if (c.district == nullptr) {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetLocalityCount(), 1u);
    // The value 0x44 contains 0x4, the third-level bit used for the localities in the tests above,
    // together with 0x40.
    EXPECT_EQ(copy.GetLocalityLevelFlags(0), 0x44u);
    EXPECT_EQ(Units(copy.GetLocalityElementList(0, 1)), c.district);
    // The name has eight characters: the first three become the locality and the other five stay
    // as the street, in the same entry.
    EXPECT_EQ(Units(copy.GetStreetElementList(s, 2)), c.street);
    EXPECT_EQ(candidate.GetLocalityCount(), 0u);  // the given candidate stays
  }
}

}  // namespace
}  // namespace QV
