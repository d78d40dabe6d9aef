// The organisation grammar's rules on real tokens: organisation words of
// the lexicon at the end or the front of a name, German department words,
// the builds that split name, descriptor and organisation word, the trial
// orders and the rule records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/organization/OrganizationRuleSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

// Runs organisation rules through a real parser and checks what they accept, what they build and
// how each country orders them. The acceptance and build tests load a one-entry rule list into a
// new parser, add one text and start the organisation grammar on the segment that comes back.
// Because no other rule is in the list, a result can be put down to the rule under test. The last
// two tests parse nothing and compare the stored trial lists and rule records with literal tables.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// One row of the acceptance table. The hint mask also serves as the expected verdict: zero means
// refusal, and the score is then never compared, so its default of 60 matters for accepted rows
// only.
struct Case {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  std::int32_t score = 60;
};

// LTD, LIMITED and INC are organisation words (class 0x100) of every
// country; the rules run in the second pass.
TEST(OrganizationRulesTest, Recognises) {
  // Rules 1 and 2 mirror each other here: "ACME LTD" passes rule 1 and fails rule 2, while
  // "LIMITED ACME" passes rule 2. Rule 4 takes the word between two others and refuses it in
  // front.
  const Case cases[] = {
      {Country::kGBR, 1, u"ACME LTD", R_ORG},
      {Country::kGBR, 1, u"LTD", 0},  // nothing but the word
      {Country::kGBR, 2, u"ACME LTD", 0},  // ends with an organisation word
      {Country::kGBR, 2, u"LIMITED ACME", R_ORG},
      {Country::kGBR, 4, u"ACME LIMITED TRADING", R_ORG, 40},
      {Country::kGBR, 4, u"LIMITED ACME TRADING", 0},
      {Country::kGBR, 10, u"LIMITED", 0},  // one unit: below the record's two
      {Country::kGBR, 10, u"ACME TRADING", 0},
      {Country::kCAN, 502, u"INC ACME", R_ORG},
      {Country::kAUS, 602, u"C/O LIMITED ACME", R_ORG},
      {Country::kDEU, 3, u"ABTEILUNG EINKAUF", R_DEP},
      {Country::kAUT, 3, u"ABTEILUNG EINKAUF", 0},  // department words of DEU only
      {Country::kTHA, 802, u"ACME TRADING", 0},     // no Thai script
      {Country::kGBR, 802, u"\u0E1A\u0E23\u0E34\u0E29\u0E31\u0E17 ACME", 0},  // outside THA
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(OrganizationGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar11(2, true);
    EXPECT_EQ(ok, c.hints != 0) << c.rule << " " << Narrow(c.text);
    // A wrong acceptance has already failed the check above, and a refused row has no mask or
    // score to compare.
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
  }
}

// All four members have the same type, so the compiler would not notice a swap: keep their order
// in step with the return statement of Build.
struct Parts {
  std::u16string name, descriptor, word, department;
};

// Goes straight to the grammar's start function, without a match call first, to fill the value.
// The parts are returned as strings of their own because the parser ends with this call.
Parts Build(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(OrganizationGrammar, {rule});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  OrganizationValue value(a, s);
  // A fatal assertion cannot be used in a function that returns a value, so after a refusal the
  // parts are still read and returned.
  EXPECT_TRUE(StartSubGrammar11(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  return {Units(OrganizationName(value)), Units(OrganizationDescriptor(value)),
          Units(OrganizationWord(value)), Units(OrganizationDepartment(value))};
}

TEST(OrganizationRulesTest, Builds) {
  Parts p = Build(Country::kGBR, 1, u"ACME LTD");
  EXPECT_EQ(p.name, u"ACME");
  EXPECT_EQ(p.word, u"LTD");
  p = Build(Country::kGBR, 1, u"SMITH & LIMITED");  // the word after "&" stays in the name
  EXPECT_EQ(p.name, u"SMITH & LIMITED");
  EXPECT_EQ(p.word, u"");
  p = Build(Country::kGBR, 2, u"LIMITED ACME");
  // Rule 2 puts the leading word into the descriptor, whereas rule 1 put its closing word into the
  // word part.
  EXPECT_EQ(p.descriptor, u"LIMITED");
  EXPECT_EQ(p.name, u"ACME");
  p = Build(Country::kDEU, 3, u"ABTEILUNG EINKAUF");
  EXPECT_EQ(p.department, u"ABTEILUNG EINKAUF");
}

TEST(OrganizationRulesTest, TrialOrders) {
  using V = std::vector<std::int32_t>;
  // The comparison covers order and length. The parentheses keep the commas inside the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(rulelisttest::ListOf(Country::kITA, OrganizationGrammar), (V{3, 2, 1, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kISR, OrganizationGrammar), (V{20, 3, 2, 1, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kTWN, OrganizationGrammar), (V{3, 2, 1, 10, 6}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kCAN, OrganizationGrammar), (V{501, 502}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kESP, OrganizationGrammar), (V{20, 3, 2, 1, 4, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kFRA, OrganizationGrammar), (V{410, 3, 2, 1, 10}));
  // 100020 is the second variant of rule 20, listed here without the plain 20.
  EXPECT_EQ(rulelisttest::ListOf(Country::kGBR, OrganizationGrammar),
            (V{100020, 3, 2, 1, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kSGP, OrganizationGrammar), (V{3, 2, 1, 4, 5}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kTHA, OrganizationGrammar),
            (V{820, 20, 802, 3, 2, 1, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kDEU, OrganizationGrammar),
            (V{100020, 3, 2, 1, 4, 10}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kNone, OrganizationGrammar), (V{3, 2, 1}));
}

TEST(OrganizationRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  // The first field is the rule number and the fourth the least number of units. Rule 4 has 3
  // there, which "ACME LIMITED TRADING" just meets; rule 10 has 2, so "LIMITED" alone is refused.
  rulelisttest::ExpectRuleRecords(
      OrganizationGrammar,
      {R{1, 4, kAny, 2, kAny, 2},   R{2, 4, kAny, 2, kAny, 2},   R{4, 4, kAny, 3, kAny, 2},
       R{6, 4, kAny, 2, kAny, 2},   R{10, 4, kAny, 2, kAny, 2},  R{401, 4, kAny, 2, kAny, 2},
       R{402, 4, kAny, 2, kAny, 2}, R{501, 2, kAny, 2, kAny, 2}, R{502, 2, kAny, 2, kAny, 2},
       R{601, 4, kAny, 2, kAny, 2}, R{602, 4, kAny, 2, kAny, 2}, R{701, 4, kAny, 2, kAny, 2},
       R{702, 4, kAny, 2, kAny, 2}, R{3, 1, kAny, 1, kAny, 2},   R{403, 1, kAny, 1, kAny, 2},
       R{603, 1, kAny, 1, kAny, 2}, R{703, 1, kAny, 1, kAny, 2}, R{5, 4, kAny, 3, kAny, 2},
       R{20, 4, kAny, 1, kAny, 1},  R{410, 4, kAny, 1, kAny, 1}, R{802, 4, kAny, 1, 6, 2},
       R{820, 4, kAny, 1, kAny, 1}});
}

}  // namespace
}  // namespace QV
