// The candidate rules that fold a house number into the street text or
// move single letters between the number and the name.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddStreet;
using ProcessorTesting::AddStreetNumber;
using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;
using ProcessorTesting::StreetName;
using ProcessorTesting::StreetNumber;

class CandidateRulesNumberFoldingTest : public CandidateRuleTest {
 protected:
  // A street on input line 1 with its number from the same line.
  static std::uint64_t Street(CandidateRecord& c, const char* name, const char* number) {
    const std::uint64_t s = AddStreet(c, 0x1, name, 4, 1);
    AddStreetNumber(c, s, number);
    c.SetStreetPartTokenInfo1(s, 0, 1);
    return s;
  }
  // The whole street text of the copy, number included.
  static std::string Whole(const CandidateRecord& c) {
    UniString text(c.GetAllocator());
    c.AddressRecord::GetStreetText(0, text, true, false);
    return ProcessorTesting::Narrow(text);
  }
};

TEST_F(CandidateRulesNumberFoldingTest, NumberFoldsIntoTheStreetText) {
  const struct {
    std::int32_t country;
    const char* name;
    const char* number;
    const char* text;  // the copy's street text; nullptr: no copy
    std::uint32_t flag;
  } cases[] = {
      {Country::kGBR, "ROUTE", "66", "ROUTE 66", 0},
      {Country::kFRA, "RN 8", "14", "RN 814", 0x40},  // a route number written apart
      {Country::kFRA, "RUE", "14", "RUE 14", 0},
      {Country::kBRA, "RUA 7", "12", nullptr, 0},        // the text already ends in a number
      {Country::kCOL, "CALLE 45 12", "3", nullptr, 0},    // two number words end the text
      {Country::kRUS, "LENINA", "5", nullptr, 0},
      {Country::kTUR, "ATATURK", "5", nullptr, 0},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    Street(c, k.name, k.number);
    EXPECT_FALSE(p.RuleStreetNumberIntoStreetText(c, 0, 255, false));
    ASSERT_EQ(p.CopyCount(), k.text != nullptr ? 1u : 0u) << k.name;
    if (k.text == nullptr) continue;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(Whole(copy), k.text) << k.name;
    EXPECT_EQ(copy.GetStreetPartCount(0), 0u) << k.name;
    EXPECT_EQ(copy.m_aui32ChangeFlags[0] & 0x40u, k.flag) << k.name;
  }
  RuleProbe p(Arguments(Country::kGBR, kProcessFastCompletion));
  CandidateRecord& c = p.NewCandidate();
  Street(c, "ROUTE", "66");
  EXPECT_FALSE(p.RuleStreetNumberIntoStreetText(c, 0, 255, false));
  EXPECT_EQ(p.CopyCount(), 0u);
}

// A sub-building on the street's line without a name gives its number to
// the street in the same copy.
TEST_F(CandidateRulesNumberFoldingTest, SameLineSubBuildingGivesItsNumber) {
  RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  Street(c, "ROUTE", "66");
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, T("4"));
  c.SetSubBuildingTokenInfo1(u, 1);
  EXPECT_FALSE(p.RuleStreetNumberIntoStreetText(c, 0, u, true));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetSubBuildingCount(), 0u);
  EXPECT_EQ(Whole(copy), "ROUTE 66 4");
  EXPECT_EQ(StreetNumber(copy, 0), "4");
}

TEST_F(CandidateRulesNumberFoldingTest, NumberIntoNameJoinsTheNumber) {
  const struct {
    std::int32_t country;
    const char* name;
    const char* joined;  // nullptr: no copy
  } cases[] = {
      {Country::kGBR, "HIGHWAY", "HIGHWAY 1"},
      {Country::kGBR, "HIGHWAY 9", nullptr},   // a name ending in a digit keeps its number
      {Country::kBRA, "BR 101", "BR 101 1"},   // a Brazilian highway takes a kilometre
      {Country::kBRA, "RUA 7", nullptr},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    Street(c, k.name, "1");
    EXPECT_FALSE(p.RuleNumberIntoName(c, 0));
    ASSERT_EQ(p.CopyCount(), k.joined != nullptr ? 1u : 0u) << k.name;
    if (k.joined == nullptr) continue;
    EXPECT_EQ(StreetName(p.Copy(0), 0), k.joined);
    EXPECT_EQ(p.Copy(0).GetStreetPartCount(0), 0u);
    EXPECT_EQ(p.Copy(0).m_aui64RuleSets[1], 1u << 6);
  }
}

// A Brazilian street with its type word before the name ("RUA" AUGUSTA
// 1500) keeps its house number: no copy, and the candidate holding the
// number stays active. Only a highway's name takes the number, and a
// one-word highway name written after a type word leaves only the copy.
TEST_F(CandidateRulesNumberFoldingTest, BrazilianStreetsKeepTheirHouseNumbers) {
  const struct {
    const char* type;
    const char* name;
    const char* joined;  // nullptr: no copy
    bool sourceActive;
  } cases[] = {
      {"RUA", "AUGUSTA", nullptr, true},
      {"AVENIDA", "PAULISTA", nullptr, true},
      {"", "AUGUSTA", nullptr, true},
      {"RODOVIA", "BR", "BR 1", false},
      {"RODOVIA", "BR 116", "BR 116 1", true},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kBRA, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    Street(c, k.name, "1");
    if (*k.type != 0) c.SetStreetElementListText(0, 3, T(k.type));
    EXPECT_FALSE(p.RuleNumberIntoName(c, 0)) << k.name;
    ASSERT_EQ(p.CopyCount(), k.joined != nullptr ? 1u : 0u) << k.type << " " << k.name;
    EXPECT_EQ(c.IsActive(), k.sourceActive) << k.type << " " << k.name;
    if (k.joined != nullptr) { EXPECT_EQ(StreetName(p.Copy(0), 0), k.joined); }
  }
}

// "12 B": the letter is a word of the name; "12 N" is also read as a
// compass direction, in a second copy; for France "12 B" is "bis".
TEST_F(CandidateRulesNumberFoldingTest, NumberLetterSuffixReadings) {
  const struct {
    std::int32_t country;
    const char* number;
    std::uint64_t copies;
  } cases[] = {
      {Country::kUSA, "12 B", 1},
      {Country::kUSA, "12 N", 2},
      {Country::kFRA, "12 B", 0},
      {Country::kUSA, "12B", 0},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    Street(c, "MAIN", k.number);
    EXPECT_FALSE(p.RuleNumberLetterSuffix(c, 0, true, true));
    ASSERT_EQ(p.CopyCount(), k.copies) << k.number;
    if (k.copies == 0) continue;
    const CandidateRecord& first = p.Copy(0);
    const std::string letter(1, k.number[3]);
    EXPECT_EQ(StreetName(first, 0), letter + " MAIN");
    EXPECT_EQ(StreetNumber(first, 0), "12");
    if (k.copies == 2) {
      const CandidateRecord& compass = p.Copy(1);
      EXPECT_EQ(StreetName(compass, 0), "MAIN");
      EXPECT_EQ(S(compass.GetStreetElementList(0, 6)), "N");
      EXPECT_EQ(StreetNumber(compass, 0), "12");
      EXPECT_EQ(compass.m_aui32ChangeFlags[0] & 0x40u, 0x40u);
    }
  }
}

// A French "CHEM" is the street's own abbreviated type word: the given
// candidate itself is corrected, no copy made.
TEST_F(CandidateRulesNumberFoldingTest, FrenchChemBecomesTheTypeWord) {
  RuleProbe p(Arguments(Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  Street(c, "CHEM DES VIGNES", "12 A");
  EXPECT_FALSE(p.RuleNumberLetterSuffix(c, 0, true, true));
  EXPECT_EQ(p.CopyCount(), 0u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 3)), "CHEM");
  EXPECT_EQ(StreetName(c, 0), "DES VIGNES");
}

TEST_F(CandidateRulesNumberFoldingTest, LetterWordJoinsTheNumber) {
  const struct {
    std::int32_t country;
    const char* name;
    const char* number;
    const char* joined;  // nullptr: no copy
  } cases[] = {
      {Country::kUSA, "A MAIN", "12", "12 A"},
      {Country::kUSA, "A MAIN", "12A", nullptr},  // the number must end in a digit
      {Country::kUSA, "AB MAIN", "12", nullptr},  // not a one-letter word
      {Country::kFRA, "R DES LILAS", "12", nullptr},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    Street(c, k.name, k.number);
    EXPECT_FALSE(p.RuleLetterWordToNumber(c, 0));
    ASSERT_EQ(p.CopyCount(), k.joined != nullptr ? 1u : 0u) << k.name;
    if (k.joined == nullptr) continue;
    EXPECT_EQ(StreetNumber(p.Copy(0), 0), k.joined);
    EXPECT_EQ(StreetName(p.Copy(0), 0), "MAIN");
    EXPECT_TRUE(p.Copy(0).GetStreetElementList(0, 3).IsEmpty());
  }
}

}  // namespace
}  // namespace QV
