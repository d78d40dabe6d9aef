// The locality rules of India's list and the two-locality rules it shares
// (13 to 20 and 22) on real tokens: the three placeholders that accept
// nothing, the runs of lexicon locality words, and the record bounds.
#include <gtest/gtest.h>

#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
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
  std::int32_t rule;
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  std::int32_t score = 100;
};

void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(LocalityGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const std::uint32_t pass = rulelisttest::BuiltInRule(LocalityGrammar, c.rule).passMode;
    const bool ok = s.MatchSubGrammar9(pass, true);
    EXPECT_EQ(ok, c.hints != 0) << c.rule << " " << Narrow(c.text);
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
  }
}

// MAHALLE is a Turkish locality-type word of the lexicon (class 0x20000);
// MERKEZ is no lexicon word.
TEST(IndianLocalityRulesTest, Recognises) {
  Check({
      {Country::kIND, 14, u"ANDHERI EAST", 0},
      {Country::kIND, 15, u"ANDHERI EAST", 0},
      {Country::kIND, 16, u"ANDHERI EAST", 0},
      {Country::kTUR, 19, u"MERKEZ MAHALLE", C_LO1, 100},
      {Country::kTUR, 19, u"MAHALLE MERKEZ", 0},     // the last word must be a locality word
      {Country::kTUR, 19, u"12 MERKEZ MAHALLE", 0},  // no digits before it
      {Country::kTUR, 20, u"MAHALLE MERKEZ", C_LO1, 100},
      {Country::kTUR, 20, u"MERKEZ MAHALLE", 0},
      {Country::kIND, 17, u"ANDHERI EAST", 0},  // neither part a known locality
      {Country::kIND, 18, u"ANDHERI EAST", 0},
  });
}

TEST(IndianLocalityRulesTest, RunOfWordsBuildsTheName) {
  ParserOnRegion p(Country::kTUR);
  p.SetList(LocalityGrammar, {20});
  TextSegment s = p.AddText(u"MAHALLE MERKEZ");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  LocalityValue value(a, s);
  ASSERT_TRUE(StartSubGrammar9(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text1()), u"MAHALLE MERKEZ");
  EXPECT_EQ(value.Level, 1u);
}

TEST(IndianLocalityRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  rulelisttest::ExpectRuleRecords(
      LocalityGrammar,
      {R{13, 1, kAny, 1, kAny, 1}, R{14, 1, kAny, 1, kAny, 1}, R{15, 1, kAny, 1, kAny, 1},
       R{16, 1, kAny, 1, kAny, 1}, R{17, 4, kAny, 2, kAny, 1}, R{18, 4, kAny, 2, kAny, 1},
       R{19, 6, kAny, 2, 4, 1}, R{20, 6, kAny, 2, kAny, 1}, R{22, 6, kAny, 2, kAny, 2}});
}

}  // namespace
}  // namespace QV
