// The digit-group postal-code rules on real tokens, and their build.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Case {
  std::int32_t country;
  std::int32_t rule;  // above 100000: the second variant, run in pass 2
  std::u16string text;
  std::int32_t score;  // 0: refused; -1: accepted at any score
};

TEST(DigitGroupCodeTest, ScoresByPassAndDigitCount) {
  const Case cases[] = {
      {Country::kDEU, 3, u"12345", 100},
      {Country::kDEU, 3, u"123 45", 90},       // 10 less for the separator
      {Country::kDEU, 3, u"1234", 0},          // pass 1 needs all five digits
      {Country::kDEU, 100003, u"1234", 80},    // pass 2: 20 less per missing digit
      {Country::kDEU, 100003, u"12 O 45", 70}, // a look-alike letter counted as a digit
      {Country::kDEU, 3, u"12 O 45", 0},
      {Country::kDEU, 3, u"1234567", 0},       // too long
      {Country::kDEU, 3, u"ABCDE", 0},
      {Country::kTHA, 3, u"123 45", 0},        // THA: no blank inside the code
      {Country::kTHA, 3, u"12345", 100},
      {Country::kAUT, 2, u"12 34", 90},
      {Country::kAUT, 2, u"12-34", 0},         // pass 1: blanks only
      {Country::kAUT, 100002, u"12-34", -1},  // pass 2 allows the hyphen
      {Country::kRUS, 4, u"123456", 100},
      {Country::kSGP, 4, u"1234", 100},        // SGP falls back to four digits
      {Country::kRUS, 4, u"1234", 0},
      {Country::kCHL, 5, u"1234567", 100},
      {Country::kUSA, 15, u"12345-6789", 90},
      {Country::kISL, 17, u"101", 100},
      {Country::kIRN, 60, u"1234567890", 100},
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(PostalCodeGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar12(c.rule > 100000 ? 2 : 1, true);
    EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
    if (ok && c.score > 0) {
      EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
      EXPECT_EQ(s.GetHintMask(), C_PC) << c.rule << " " << Narrow(c.text);
    }
  }
}

TEST(DigitGroupCodeTest, BuildSplitsTheOwnCountryCodeOff) {
  struct BuildCase {
    std::int32_t country, rule;
    std::u16string text, countryCode, code;
  } cases[] = {
      {Country::kDEU, 3, u"10115", u"", u"10115"},
      {Country::kDEU, 3, u"D-10115", u"D", u"10115"},
      {Country::kRUS, 4, u"123456", u"", u"123456"},
  };
  for (const BuildCase& c : cases) {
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
    EXPECT_EQ(value.Level, 1u) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
