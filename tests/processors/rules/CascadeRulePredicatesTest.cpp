// The preference predicates of the candidate cascade: the kilometre street,
// the Austrian and Spanish score rewrites, character counts, Roman
// numerals, the lower results and the shared number words.

#include <gtest/gtest.h>

#include "tests/processors/ranking/RankingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "processors/rules/CascadeRulePredicates.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace cascade;
using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

class CascadeRulePredicatesTest : public ::testing::Test {
 protected:
  TestAllocator alloc;
};

TEST_F(CascadeRulePredicatesTest, KilometreStreetWithoutKmIsPreferredOnceTheGuardsPass) {
  ComparedCandidate x(&alloc, Country::kBRA, 1), y(&alloc, Country::kBRA, 1);
  x.Set(kTermStreet, 13, 6, 1000000, "RODOVIA BR 101");
  y.Set(kTermStreet, 7, 4, 900000, "RODOVIA BR 116");
  x.state.m_i32Score = y.state.m_i32Score = 900000;
  EXPECT_TRUE(PrefersKilometreStreet(x.cmp, y.cmp));
  // A house number of another quality rules it out; so does a lower total.
  x.R(0).m_i32Quality = 7;
  EXPECT_FALSE(PrefersKilometreStreet(x.cmp, y.cmp));
  x.R(0).m_i32Quality = 13;
  x.state.m_i32Score = 899999;
  EXPECT_FALSE(PrefersKilometreStreet(x.cmp, y.cmp));
  // "KM " beyond the rival's length only counts when the rival has it too.
  x.state.m_i32Score = 900000;
  x.M(kTermStreet).m_usText = Text(&alloc, "RODOVIA BR 1 KM 5");
  y.M(kTermStreet).m_usText = Text(&alloc, "RODOVIA BR");
  EXPECT_FALSE(PrefersKilometreStreet(x.cmp, y.cmp));
  y.M(kTermStreet).m_usText = Text(&alloc, "KM 16 ROD");
  EXPECT_TRUE(PrefersKilometreStreet(x.cmp, y.cmp));
}

TEST_F(CascadeRulePredicatesTest, AustrianAndSpanishStreetRulesRewriteTheRival) {
  {
    ComparedCandidate x(&alloc, Country::kAUT, 1), y(&alloc, Country::kAUT, 1);
    x.Set(kTermStreet, 7, 4, 960000, "HAUPTSTRASSE WEST");
    y.Set(kTermStreet, 7, 4, 850000, "ALTE HAUPTSTRASSE");
    x.state.m_i32Score = 950000;
    y.state.m_i32Score = 930000;
    x.M(kTermLocality).m_i32Score = 900000;
    y.M(kTermStreet).m_i32CountValue = 1;
    EXPECT_FALSE(PrefersStreetReference(x.cmp, y.cmp, false));
    EXPECT_EQ(y.state.m_i32Score, 949990);
    EXPECT_EQ(y.M(kTermStreet).m_i32Score, 959990);
  }
  {
    ComparedCandidate x(&alloc, Country::kESP, 1), y(&alloc, Country::kESP, 1);
    x.Set(kTermStreet, 7, 4, 960000, "CALLE MAYOR");
    y.Set(kTermStreet, 7, 4, 850000, "PLAZA MAYOR");
    x.M(kTermLocality).m_i32Score = 900000;
    y.M(kTermStreet).m_i32CountValue = 1;
    x.state.m_i32Score = 950000;
    y.state.m_i32Score = 945000;
    EXPECT_FALSE(PrefersStreetReference(x.cmp, y.cmp, false));
    EXPECT_EQ(y.state.m_i32Score, 949990);
    EXPECT_EQ(y.M(kTermStreet).m_i32Score, 959990);
    // Far enough ahead, the Spanish rule prefers x without rewriting.
    y.M(kTermStreet).m_i32Score = 850000;
    y.state.m_i32Score = 900000;
    EXPECT_TRUE(PrefersStreetReference(x.cmp, y.cmp, false));
    EXPECT_EQ(y.state.m_i32Score, 900000);
  }
}

TEST_F(CascadeRulePredicatesTest, StreetReferenceNeedsAStrongStreetScore) {
  ComparedCandidate x(&alloc, Country::kDEU, 1), y(&alloc, Country::kDEU, 1);
  x.Set(kTermStreet, 7, 4, 949999, "CHAUSSEESTRASSE");
  x.M(kTermLocality).m_i32Score = 900000;
  y.M(kTermStreet).m_i32CountValue = 1;
  EXPECT_FALSE(PrefersStreetReference(x.cmp, y.cmp, false));
  EXPECT_FALSE(PrefersStreetReference(y.cmp, x.cmp, false));
  x.M(kTermStreet).m_i32Score = 950000;
  EXPECT_TRUE(PrefersStreetReference(x.cmp, y.cmp, false));
  // The rival's street holding x's street text rules it out.
  y.M(kTermStreet).m_usText = Text(&alloc, "CHAUSSEESTRASSE NORD");
  EXPECT_FALSE(PrefersStreetReference(x.cmp, y.cmp, false));
}

TEST_F(CascadeRulePredicatesTest, LocalityOverflowCountsCharactersNotUnits) {
  ComparedCandidate x(&alloc, Country::kDEU, 1), y(&alloc, Country::kDEU, 1);
  static constexpr char16_t kPair[] = {0xD840, 0xDC00, 0xD840, 0xDC01};  // two characters
  x.Set(kTermLocality, 13, 6, 1000000, "ABC");
  y.M(kTermLocality).m_usText = UniString::ConstructFromUnitsCounted(kPair, 4);
  EXPECT_TRUE(PrefersLocalityOverflow(x.cmp, y.cmp));  // 2 characters < 3
  x.M(kTermLocality).m_usText = Text(&alloc, "AB");
  EXPECT_FALSE(PrefersLocalityOverflow(x.cmp, y.cmp));
  x.M(kTermLocality).m_usText = Text(&alloc, "ABC");
  x.cmp.m_eResults = 3;
  EXPECT_FALSE(PrefersLocalityOverflow(x.cmp, y.cmp));
}

TEST_F(CascadeRulePredicatesTest, RomanNumeralOfTheInputTerm) {
  ComparedCandidate x(&alloc, Country::kESP, 1), y(&alloc, Country::kESP, 1);
  InputTerm term(&alloc);
  term.m_usEntryText = Text(&alloc, "CALLE PIO XII.");
  x.Set(kTermStreet, 7, 4, 900000, "CALLE PIO XII").m_pInputTerm = &term;
  struct Case {
    const char* rival;
    bool preferred;
  };
  const Case cases[] = {{"CALLE PIO XI", true}, {"CALLE PIO XII", false}, {"CALLE PIO", false},
                        {"CALLE PIO IIII", true}, {"CALLE PIO 12", false}};
  for (const Case& c : cases) {
    y.Set(kTermStreet, 7, 4, 900000, c.rival);
    EXPECT_EQ(PrefersRomanNumeralWord(x.cmp, y.cmp), c.preferred) << c.rival;
  }
  // Too far behind on the street score.
  y.Set(kTermStreet, 7, 4, 901500, "CALLE PIO XI");
  EXPECT_FALSE(PrefersRomanNumeralWord(x.cmp, y.cmp));
}

TEST_F(CascadeRulePredicatesTest, LowerResults) {
  ComparedCandidate x(&alloc, Country::kDEU, 1), y(&alloc, Country::kDEU, 1);
  struct Case {
    std::int32_t a, b, c, rival5;
    bool preferred;
  };
  const Case cases[] = {{13, 0, 13, 8, true},  {13, 13, 0, 8, true},  {0, 13, 13, 8, true},
                        {13, 13, 13, 8, false}, {13, 0, 13, 13, false}, {8, 0, 13, 8, false}};
  for (const Case& c : cases) {
    x.R(5).m_i32Quality = c.a;
    x.R(6).m_i32Quality = c.b;
    x.R(7).m_i32Quality = c.c;
    y.R(5).m_i32Quality = c.rival5;
    EXPECT_EQ(PrefersLowerResults(x.cmp, y.cmp), c.preferred) << c.a << c.b << c.c << c.rival5;
  }
}

TEST_F(CascadeRulePredicatesTest, SharedNumberWords) {
  struct Case {
    const char* a;
    const char* b;
    bool shared;
  };
  const Case cases[] = {{"BLOCK 12A", "12A", false}, {"TOWER 0012", "0012 HALL", true},
                        {"TOWER 0012", "12", false},  {"", "12", false},
                        {"A 7 B", "C 8 7", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(SharesNumberWord(&alloc, Text(&alloc, c.a), Text(&alloc, c.b)), c.shared)
        << c.a << " / " << c.b;
  }
}

// The Japanese full-term pattern decides the reference-text preference
// whatever the quality of x's postal code, 7 included: a rival whose level-3
// locality is its own input term starting with the "large section" word
// keeps x from winning.
TEST_F(CascadeRulePredicatesTest, JapaneseFullTermPatternDecidesTheReferenceText) {
  InputTerm l1x(&alloc), l3x(&alloc), l1y(&alloc), l3y(&alloc);
  const char16_t section[] = {0x5927, 0x5B57, 0x672C, 0x90F7, 0};  // starts with the section word
  struct Case {
    std::int32_t postalQ;
    std::int32_t rivalLevel2Q;  // a rival level-2 locality makes the pattern say yes
    bool preferred;
  };
  const Case cases[] = {{7, 0, false}, {8, 0, false}, {7, 7, true}, {8, 7, true}};
  for (const Case& c : cases) {
    ComparedCandidate x(&alloc, Country::kJPN, 1, 3), y(&alloc, Country::kJPN, 1, 3);
    x.SetReferenceText("X\xA4S");
    x.Set(kTermStreet, 13, 6, 1000000, "A");
    x.state.m_emPostalCode.m_i32Quality = c.postalQ;
    y.state.m_emPostalCode.m_i32Quality = 13;
    x.Set(kTermLocality, 13, 6, 1000000, "T").m_pInputTerm = &l1x;
    x.Set(kTermLocality, 13, 6, 1000000, "S", 3).m_pInputTerm = &l3x;
    y.Set(kTermLocality, 13, 6, 1000000, "T").m_pInputTerm = &l1y;
    y.Set(kTermLocality, c.rivalLevel2Q, 4, 800000, "", 2);
    ElementMatch& y3 = y.Set(kTermLocality, 13, 6, 1000000, "", 3);
    y3.m_usText = ProcessorTesting::Wide(section);
    y3.m_pInputTerm = &l3y;
    l3y.m_usEntryText = ProcessorTesting::Wide(section);
    EXPECT_EQ(PrefersReferenceText(x.cmp, y.cmp), c.preferred) << c.postalQ << " " << c.rivalLevel2Q;
  }
}

// The organisation-kind rule of the reference-postal preference holds also
// when an organisation match was dropped.
TEST_F(CascadeRulePredicatesTest, ReferencePostalEndFlagsWithADroppedOrganization) {
  ComparedCandidate x(&alloc, Country::kDEU, 1), y(&alloc, Country::kDEU, 1);
  x.state.m_emPostalCode.m_i32Quality = y.state.m_emPostalCode.m_i32Quality = 13;
  x.state.m_i32Tail = 0x10;
  x.cmp.m_ePostal = x.cmp.m_eStreetSame = x.cmp.m_eResults = 1;
  ElementMatch& org = x.Set(kTermOrganization, 7, 4, 800000, "ACME");
  EXPECT_TRUE(PrefersReferencePostal(x.cmp, y.cmp));
  org.m_bUnmatched = 1;
  EXPECT_TRUE(PrefersReferencePostal(x.cmp, y.cmp));
  // Without the end flag x has nothing the rival lacks.
  x.state.m_i32Tail = 0;
  y.state.m_i32Tail = 0x1;
  EXPECT_FALSE(PrefersReferencePostal(x.cmp, y.cmp));
}

}  // namespace
}  // namespace QV
