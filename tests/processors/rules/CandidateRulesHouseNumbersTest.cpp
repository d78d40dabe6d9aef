// The candidate rules that take a house number out of a street text: a
// number word inside the name, the first or last all-digit word of the
// name, and the last word of the additional text.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddFormattedLine;
using ProcessorTesting::AddStreet;
using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;
using ProcessorTesting::StreetName;
using ProcessorTesting::StreetNumber;

class CandidateRulesHouseNumbersTest : public CandidateRuleTest {};

// Numbers first: the first word of the name that starts with a digit is
// the house number; the words ahead of it are a building, or a short
// descriptor; letters glued to the number are split off and marked.
TEST_F(CandidateRulesHouseNumbersTest, NumberWordInNameTakesTheNumberWord) {
  const struct {
    const char* name;
    const char* descriptor;
    const char* building;
    std::uint32_t flag;
  } cases[] = {
      {"BLOCK 5 MAIN", "", "BLOCK", 0},
      {"AB 5 MAIN", "AB", "", 0},
      {"NO12 MAIN", "NO", "", 0x1000},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kSGP, kProcessBatch));
    p.m_ucHouseNumberFirst = 1;
    AddFormattedLine(p.Input(), (std::string(k.name) + " AVENUE").c_str());
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleNumberWordInName(c, 0));
    ASSERT_EQ(p.CopyCount(), 1u) << k.name;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(StreetName(copy, 0), "MAIN") << k.name;
    EXPECT_EQ(StreetNumber(copy, 0), k.flag != 0 ? "12" : "5") << k.name;
    EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 2)), k.descriptor) << k.name;
    EXPECT_EQ(copy.GetBuildingCount(), *k.building != 0 ? 1u : 0u) << k.name;
    if (*k.building != 0) {
      EXPECT_EQ(S(copy.GetBuildingElementList(0, 1)), k.building);
    }
    EXPECT_EQ(copy.m_aui32ChangeFlags[0] & 0x1000u, k.flag) << k.name;
    EXPECT_EQ(copy.m_aui64RuleSets[0], 1u);
  }
}

TEST_F(CandidateRulesHouseNumbersTest, NumberWordInNameNeedsTheNameOnAnInputLine) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"MAIN AVENUE", "BLOCK 5 MAIN"},  // the name is not on the line
      {"BLOCK MAIN", "BLOCK MAIN"},     // no number word
      {"5", "5"},                       // one word only
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kSGP, kProcessBatch));
    p.m_ucHouseNumberFirst = 1;
    AddFormattedLine(p.Input(), k.line);
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleNumberWordInName(c, 0));
    EXPECT_EQ(p.CopyCount(), 0u) << k.name;
  }
}

// The number is the first word where numbers come first, else the last;
// for Belgium, Spain and Mexico a number inside the name takes the words
// after it apart, each country keeping them in its own place.
TEST_F(CandidateRulesHouseNumbersTest, NumberFromNameWordByCountry) {
  const struct {
    std::int32_t country;
    std::uint8_t numberFirst;
    const char* name;
    const char* street;
    const char* number;
    const char* tail;  // where the words after the number went
  } cases[] = {
      {Country::kGBR, 1, "12 HIGH STREET", "HIGH STREET", "12", ""},
      {Country::kDEU, 0, "AM MARKT 5", "AM MARKT", "5", ""},
      {Country::kBEL, 0, "RUE HAUTE 12 BOITE A", "RUE HAUTE", "12", "residue"},
      {Country::kESP, 0, "CALLE MAYOR 12 - PISO B", "CALLE MAYOR", "12", "sub-building"},
      {Country::kMEX, 0, "AV JUAREZ 12 INT B", "AV JUAREZ", "12", "add-info"},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    p.m_ucHouseNumberFirst = k.numberFirst;
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name, 0, 3);
    EXPECT_FALSE(p.RuleNumberFromNameWord(c, 0, true, true));
    ASSERT_EQ(p.CopyCount(), 1u) << k.name;
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(StreetName(copy, 0), k.street) << k.name;
    EXPECT_EQ(StreetNumber(copy, 0), k.number) << k.name;
    const std::string tail = k.tail;
    if (tail == "residue") {
      ASSERT_EQ(copy.GetResidueCount(), 1u);
      EXPECT_EQ(S(copy.GetResidueElementList(0, 0)), "BOITE A");
      EXPECT_EQ(copy.GetResidueLevelFlags(0), 0x80000000u);
      EXPECT_EQ(copy.GetResidueTokenInfo1(0), 3);
    } else if (tail == "sub-building") {
      ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
      EXPECT_EQ(S(copy.GetSubBuildingElementList(0, 1)), "PISO B");
    } else if (tail == "add-info") {
      EXPECT_EQ(S(copy.GetStreetElementList(0, 9)), "INT B");
    } else {
      EXPECT_EQ(copy.GetResidueCount() + copy.GetSubBuildingCount(), 0u);
    }
  }
}

TEST_F(CandidateRulesHouseNumbersTest, NumberFromNameWordRefusals) {
  const struct {
    std::int32_t country;
    std::uint8_t numberFirst;
    bool noPrefix;
    const char* name;
  } cases[] = {
      {Country::kGBR, 1, true, "HIGHSTREET"},       // one word
      {Country::kGBR, 1, false, "12 HIGH STREET"},  // pre words keep the first word
      {Country::kDEU, 0, true, "AM MARKT 5A"},      // the last word is not all digits
      {Country::kBEL, 0, true, "RUE HAUTE BOITE A"},  // no number inside
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(k.country, kProcessBatch));
    p.m_ucHouseNumberFirst = k.numberFirst;
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleNumberFromNameWord(c, 0, k.noPrefix, true));
    EXPECT_EQ(p.CopyCount(), 0u) << k.name;
  }
}

TEST_F(CandidateRulesHouseNumbersTest, BrazilianAddInfoEndsInTheNumber) {
  RuleProbe p(Arguments(Country::kBRA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddStreet(c, 0x1, "RUA DAS FLORES");
  c.SetStreetElementListText(0, 9, T("PROXIMO AO MERCADO 120"));
  EXPECT_FALSE(p.RuleBRANumberFromAddInfo(c, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetStreetElementList(0, 9)), "PROXIMO AO MERCADO");
  EXPECT_EQ(StreetNumber(p.Copy(0), 0), "120");
  EXPECT_EQ(p.Copy(0).m_aui64RuleSets[1], 1u << 4);

  RuleProbe q(Arguments(Country::kBRA, kProcessBatch));
  CandidateRecord& d = q.NewCandidate();
  AddStreet(d, 0x1, "RUA DAS FLORES");
  d.SetStreetElementListText(0, 9, T("LOTE 12B"));
  EXPECT_FALSE(q.RuleBRANumberFromAddInfo(d, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

// An Israeli name ends in its house number, which may carry letters
// ("12A"); a last word without a digit, or a name of one word, stays.
TEST_F(CandidateRulesHouseNumbersTest, IsraeliNameEndsInTheNumber) {
  const struct {
    const char* name;
    const char* rest;    // the name of the copy; nullptr: no copy
    const char* number;
  } cases[] = {
      {"HERZL 12A", "HERZL", "12A"},
      {"DERECH HAIFA 7", "DERECH HAIFA", "7"},
      {"HERZL ALEF", nullptr, ""},
      {"HERZL12", nullptr, ""},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kISR, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddStreet(c, 0x1, k.name);
    EXPECT_FALSE(p.RuleISRNumberFromName(c, 0, true));
    if (k.rest == nullptr) {
      EXPECT_EQ(p.CopyCount(), 0u) << k.name;
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u) << k.name;
    EXPECT_EQ(StreetName(p.Copy(0), 0), k.rest);
    EXPECT_EQ(StreetNumber(p.Copy(0), 0), k.number);
    EXPECT_EQ(p.Copy(0).m_aui64RuleSets[1], 1u << 3);
    EXPECT_EQ(StreetName(c, 0), k.name);
  }
}

}  // namespace
}  // namespace QV
