// The postal-code rules of marked and country-coded digit groups, the
// French alternate scan, their builds, and the per-country rule lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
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
  std::u16string before;  // text of the same input part in front ("" none)
  std::u16string text;
  bool accepted;
};

TEST(MarkedDigitGroupCodeTest, Recognises) {
  const Case cases[] = {
      {Country::kAND, 25, u"", u"500", false},  // the country code is required
      {Country::kAND, 25, u"", u"AD500", true},
      {Country::kAND, 25, u"", u"AD 500", true},
      {Country::kAND, 25, u"ESCALDES", u"AD500", false},   // pass 1: the code opens the part
      {Country::kAND, 100025, u"ESCALDES", u"AD500", true},
      {Country::kVCT, 26, u"KINGSTOWN", u"VC0100", true},  // no origin test
      {Country::kVCT, 26, u"", u"0100", false},
      {Country::kCYM, 27, u"", u"KY1-1100", true},
      {Country::kCYM, 27, u"GEORGETOWN", u"KY1-1100", false},
      {Country::kESP, 31, u"", u"28001", true},
      {Country::kESP, 31, u"", u"CP 28001", true},
      {Country::kESP, 31, u"", u"E-28001", true},
      {Country::kESP, 31, u"", u"280-01", false},  // a hyphen inside the code
      {Country::kCUB, 6, u"", u"CP 10400", true},
      {Country::kCUB, 6, u"", u"XY 10400", false},
      {Country::kSLV, 7, u"", u"CP 1101", true},
      {Country::kSLV, 7, u"", u"1101", true},
      {Country::kBRA, 16, u"", u"CEP 01310-100", true},
      {Country::kLBN, 16, u"", u"CEP 01310-100", false},  // no marker outside BRA
      {Country::kLBN, 16, u"", u"01310-100", true},
      {Country::kAUS, 602, u"", u"2000", true},
      {Country::kAUS, 602, u"", u"20-00", false},  // pass 1: blanks only
      {Country::kAUS, 602, u"", u"20 00", true},
      {Country::kNZL, 702, u"", u"6011", true},
      {Country::kFRA, 403, u"", u"75001", true},
      {Country::kFRA, 403, u"", u"F 75001", true},  // no single-letter test
      {Country::kFRA, 3, u"", u"F 75001", false},   // the standard scan has one
      {Country::kFRA, 403, u"PARIS", u"F 75001", true},  // nor an origin test
      {Country::kFRA, 100403, u"", u"75.001", false},    // no stop in pass 2
      {Country::kFRA, 100003, u"", u"75.001", true},
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(PostalCodeGrammar, {c.rule});
    TextSegment whole = p.AddText(c.before.empty() ? c.text : c.before + u" " + c.text);
    TextSegment s = c.before.empty() ? whole : TextSegment::ConstructTail(whole, 1);
    const bool ok = s.MatchSubGrammar12(c.rule > 100000 ? 2 : 1, true);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (ok) {
      EXPECT_EQ(s.GetHintMask(), C_PC) << c.rule << " " << Narrow(c.text);
    }
  }
}

TEST(MarkedDigitGroupCodeTest, BuildsMarkerCountryCodeAndCode) {
  const struct {
    std::int32_t country, rule;
    std::u16string text, marker, countryCode, code, residue;
  } cases[] = {
      {Country::kCUB, 6, u"CP 10400", u"CP", u"", u"10400", u""},
      {Country::kSLV, 7, u"1101", u"", u"", u"1101", u""},
      {Country::kAND, 25, u"AD500", u"", u"", u"AD500", u""},   // the code keeps its prefix
      {Country::kESP, 31, u"CP 28001", u"", u"", u"28001", u"CP"},  // marker to the residue
      {Country::kESP, 31, u"E-28001", u"", u"E", u"28001", u""},
      {Country::kFRA, 403, u"F 75001", u"", u"F", u"75001", u""},
      {Country::kAUS, 602, u"2000", u"", u"", u"2000", u""},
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
    EXPECT_EQ(Units(value.Text1()), c.marker) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.countryCode) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text3()), c.code) << Narrow(c.text);
    EXPECT_EQ(value.Level, 1u) << Narrow(c.text);
    const std::u16string residue =
        results.ResidueList.Count() == 0 ? u"" : Units(results.ResidueList[0].range.GetText(0));
    EXPECT_EQ(residue, c.residue) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
