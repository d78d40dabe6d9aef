// The postal-code rules of letter-and-digit patterns and of special shapes
// (British, Canadian, Irish, Bermudan and marked codes) on real tokens:
// which texts each accepts, at which score and weight, their builds, and
// their rule records.
#include <gtest/gtest.h>

#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Case {
  std::int32_t country;
  std::int32_t rule;  // above 100000: the second variant, run in pass 2
  std::u16string text;
  std::int32_t score;       // 0: refused; -1: accepted at any score
  std::int32_t weight = -1; // -1: not checked
};

void Check(const Case& c) {
  ParserOnRegion p(c.country);
  p.SetList(PostalCodeGrammar, {c.rule});
  TextSegment s = p.AddText(c.text);
  const bool ok = s.MatchSubGrammar12(c.rule > 100000 ? 2 : 1, true);
  EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
  if (!ok) return;
  if (c.score > 0) {
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
  }
  if (c.weight >= 0) {
    EXPECT_EQ(s.GetWeight(), c.weight) << c.rule << " " << Narrow(c.text);
  }
  EXPECT_EQ(s.GetHintMask(), C_PC) << c.rule << " " << Narrow(c.text);
}

TEST(PatternCodeRulesTest, DutchCodes) {
  const Case cases[] = {
      {Country::kNLD, 28, u"1234AB", 100, 2},
      {Country::kNLD, 28, u"1234 AB", 90},     // one separator character
      {Country::kNLD, 28, u"NL-1234 AB", 100}, // the own code adds 20, clamped
      {Country::kNLD, 28, u"12345AB", 0},      // seven characters: above the maximum 6
      {Country::kNLD, 32, u"12345AB", 100},    // which the next rule takes
      {Country::kNLD, 28, u"123OAB", 0},       // pass 1 tolerates no look-alike
      {Country::kNLD, 100028, u"123OAB", 90},  // pass 2: "O" for a digit, 10 less
      {Country::kNLD, 28, u"AB1234", 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PatternCodeRulesTest, OtherPatterns) {
  const Case cases[] = {
      {Country::kBMU, 12, u"HM12", 100},
      {Country::kBMU, 100012, u"HM1I", -1},   // a look-alike letter for the digit
      {Country::kBMU, 100012, u"HM1X", 0},    // letter allowance 0
      {Country::kBMU, 100012, u"H512", 0},    // digit allowance 0
      {Country::kSWZ, 23, u"H100", 100},
      {Country::kMLT, 30, u"VLT12", 100},
      {Country::kECU, 10, u"P1234A", 100},
      {Country::kBRN, 13, u"BS8811", 100},
      {Country::kMLT, 14, u"VLT1234", 100},
      {Country::kFIN, 18, u"FI12345", 100},
      {Country::kSOM, 33, u"JH09010", 100},
      {Country::kECU, 20, u"EC123456", 100},
      {Country::kJAM, 21, u"JMAAW03", 100},
      {Country::kJAM, 100021, u"ABCDEOI", 0},  // one word of letters only
      {Country::kPCN, 22, u"PCRN 1ZZ", 90},
      {Country::kPCN, 100022, u"PCRNXZZ", 0},  // a letter other than "O"/"I" for the digit
      {Country::kPCN, 100022, u"PCRN15Z", -1}, // one digit for a letter is tolerated
      {Country::kARG, 11, u"C1425ABC", 100},
      {Country::kARG, 100011, u"11425AB1", 0},  // two differences and a leading digit
      {Country::kARG, 100011, u"C14O5AB1", -1}, // two differences, a letter first
  };
  for (const Case& c : cases) Check(c);
}

TEST(SpecialShapeCodeRulesTest, BritishShapeTable) {
  // Letter 1, digit 0, first character most significant.
  EXPECT_EQ(BritishShapeDistance(5, 0b10011), 0u);    // LDDLL
  EXPECT_EQ(BritishShapeDistance(6, 0b100011), 0u);   // LDDDLL
  EXPECT_EQ(BritishShapeDistance(6, 0b101011), 0u);   // LDLDLL
  EXPECT_EQ(BritishShapeDistance(6, 0b110011), 0u);   // LLDDLL
  EXPECT_EQ(BritishShapeDistance(7, 0b1100011), 0u);  // LLDDDLL
  EXPECT_EQ(BritishShapeDistance(7, 0b1101011), 0u);  // LLDLDLL
  EXPECT_EQ(BritishShapeDistance(4, 0b1001), 1u);     // LDDL
  EXPECT_EQ(BritishShapeDistance(3, 0b001), 2u);
  EXPECT_EQ(BritishShapeDistance(8, 0), 5u);
  EXPECT_EQ(BritishShapeDistance(8, 0b11111111), 3u);
  EXPECT_EQ(BritishShapeDistance(2, 0b10), 2u);
  EXPECT_EQ(BritishShapeDistance(10, 0), 4u);
}

TEST(SpecialShapeCodeRulesTest, BritishCodes) {
  const Case cases[] = {
      {Country::kGBR, 8, u"SW1A 1AA", 100, 1},
      {Country::kGBR, 8, u"SW1A1AA", 100},
      {Country::kGBR, 8, u"SW1A-1AA", 90},
      {Country::kGBR, 8, u"SW1", 46},        // an outward code alone: 75 less 29
      {Country::kGBR, 8, u"M1 1A", 46},      // distance 1, shorter than five
      {Country::kGBR, 8, u"SW1A.1AA", 0},    // only blanks and hyphens between
      {Country::kGBR, 8, u"SW1A/1AA", 0},
      {Country::kGBR, 8, u"12A", 0},         // distance 2: pass 2 only
      {Country::kGBR, 100008, u"12A", 21},
      {Country::kGBR, 8, u"SW1A 1AAX", 0},   // nine characters
      {Country::kGBR, 8, u"LONDON", 0},      // letters only
      {Country::kGBR, 100008, u"SW1A 1AA", 60},
  };
  for (const Case& c : cases) Check(c);
}

TEST(SpecialShapeCodeRulesTest, CanadianCodes) {
  const Case cases[] = {
      {Country::kCAN, 9, u"K1A 0B1", 100, 0},  // the first alignment keeps weight 0
      {Country::kCAN, 9, u"K1A0B1", 100, 0},
      {Country::kCAN, 9, u"K1A-0B1", 100},
      {Country::kCAN, 9, u"K1A0B", 80},
      {Country::kCAN, 9, u"K1A", 10},
      {Country::kCAN, 9, u"K1A0B1X", 50},
      {Country::kCAN, 9, u"K1A 0BB", 100},    // one wrong position
      {Country::kCAN, 9, u"KKA 0BB", 0},
      {Country::kCAN, 9, u"1K1A0B1", 50, 1},  // the shifted alignment raises the weight
      {Country::kCAN, 9, u"K1A 0B1 ON", 0},   // a word without digits after the code
      {Country::kCAN, 9, u"OTTAWA K1A 0B1", 0},
      {Country::kCAN, 9, u"CAN-K1A 0B1", 100},  // the own code is taken off
      {Country::kCAN, 509, u"K1A 0B1", 100, 1},
  };
  for (const Case& c : cases) Check(c);
}

TEST(SpecialShapeCodeRulesTest, IrishBermudanAndMarkedCodes) {
  const Case cases[] = {
      {Country::kIRL, 53, u"D02 X285", 100, 1},
      {Country::kIRL, 53, u"D02 X28", 0},        // six characters: pass 2 only
      {Country::kIRL, 100053, u"D02 X28", 60},
      {Country::kIRL, 53, u"D6W 1234", 100},     // "W" may stand third
      {Country::kIRL, 53, u"DA2 X285", 0},       // no letter second
      {Country::kIRL, 53, u"D0A X285", 0},
      {Country::kBMU, 100029, u"HM 12", 60, 1},
      {Country::kBMU, 100029, u"H1 12", 0},
      {Country::kBHR, 35, u"BLOCK 317", 100},
      {Country::kBHR, 35, u"BLOCK 3171", 0},
      {Country::kDEU, 50, u"W-1234", 100, 1},
      {Country::kDEU, 50, u"O 1234", 100},
      {Country::kDEU, 50, u"W 12345", 0},
      {Country::kDEU, 50, u"X 1234", 0},
      {Country::kGIB, 52, u"E/1", 100, 1},
      {Country::kGIB, 52, u"E 1", 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(SpecialShapeCodeRulesTest, UnlistedRules) {
  const Case cases[] = {
      {Country::kCHE, 1, u"12-34", 100},
      {Country::kCHE, 1, u"CH1234", 100},
      {Country::kCHE, 1, u"AB1234", 0},
      {Country::kCHE, 1, u"12", 0},
      {Country::kNLD, 19, u"AB1234CD", 100},
      {Country::kNLD, 19, u"AB12X4CD", -1},  // one difference
      {Country::kNLD, 19, u"AB12XYCD", 0},
      {Country::kNLD, 24, u"1234A", 100},
      {Country::kNLD, 24, u"1234", 80},
      {Country::kNLD, 24, u"12345", 100},    // a digit fifth: one difference
      {Country::kNLD, 24, u"123456", 0},     // and one more for six characters
  };
  for (const Case& c : cases) Check(c);
}

TEST(ShapedCodeRulesTest, Builds) {
  const struct {
    std::int32_t country, rule;
    std::u16string text, countryCode, code;
  } cases[] = {
      {Country::kNLD, 28, u"NL-1234AB", u"NL", u"1234AB"},
      {Country::kSWZ, 23, u"S100", u"", u"S100"},  // four characters: no country test
      {Country::kLVA, 13, u"LV1050", u"", u"LV1050"},
      {Country::kGBR, 8, u"SW1A 1AA", u"", u"SW1A 1AA"},
      {Country::kCAN, 9, u"CAN K1A 0B1", u"CAN ", u"K1A 0B1"},
      {Country::kCAN, 9, u"K1A 0B1", u"", u"K1A 0B1"},
      {Country::kIRL, 53, u"D02 X285", u"", u"D02 X285"},
      {Country::kBHR, 35, u"BLOCK 317", u"", u"BLOCK 317"},
      {Country::kCHE, 1, u"12-34", u"", u""},  // builds nothing
  };
  for (const auto& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(PostalCodeGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    PostalCodeValue value(a, s);
    ASSERT_TRUE(StartSubGrammar12(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(C_PC), c.rule) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.countryCode) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text3()), c.code) << Narrow(c.text);
  }
}

TEST(ShapedCodeRulesTest, Records) {
  rulelisttest::ExpectRuleRecords(
      PostalCodeGrammar,
      {{23, 3, kAny, 1, 4, 1},  {12, 3, kAny, 1, 4, 1},  {30, 3, kAny, 1, 4, 1},
       {10, 3, kAny, 1, 5, 1},  {13, 3, kAny, 1, 4, 1},  {28, 3, kAny, 1, 4, 1},
       {14, 3, kAny, 1, 4, 1},  {18, 5, kAny, 1, 4, 1},  {33, 3, kAny, 1, 4, 1},
       {21, 5, kAny, 1, 4, 1},  {22, 5, kAny, 1, 4, 1},  {32, 3, kAny, 1, 4, 1},
       {11, 3, kAny, 1, 5, 1},  {20, 6, kAny, 1, 4, 1},  {8, 3, 10, 1, 3, 1},
       {9, 3, kAny, 1, 7, 1},   {509, 3, kAny, 1, 7, 1}, {53, 3, 10, 1, 10, 1},
       {29, 1, kAny, 1, kAny, 1}, {35, 8, 10, 1, 2, 1},  {50, 1, 10, 1, 6, 1},
       {52, 3, 3, 1, 3, 1},     {1, 3, 8, 1, 4, 1},      {19, 6, kAny, 1, 4, 1},
       {24, 3, kAny, 1, 4, 1}});
}

}  // namespace
}  // namespace QV
