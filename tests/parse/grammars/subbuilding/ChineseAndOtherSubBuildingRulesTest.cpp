// The sub-building rules 57 to 65: New Zealand unit ranges, the Romanian
// sub-building word, Chinese storeys and address tails, the Irish number
// and letter.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "SubBuildingStartSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

TEST(SubBuildingRules57To65Test, Records) {
  using rulelisttest::kAny;
  // Rule 62 is the only record here that ends in 2, and its test below matches in pass 2. The
  // helper's default of pass 1 suits the others.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{57, 1, 17, 1, 3, 1}, {58, 2, 32, 1, 3, 1}, {59, 1, 20, 1, 6, 1},
       {60, 3, kAny, 1, kAny, 1}, {61, 2, 15, 1, 4, 1}, {62, 6, kAny, 3, kAny, 2},
       {63, 6, kAny, 3, kAny, 1}, {64, 6, kAny, 3, kAny, 1}, {65, 1, 5, 1, 2, 1}});
}

// The score under the list {4, rule} in pass `pass`; 0 when refused.
std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text,
                     std::uint32_t pass = 1) {
  ParserOnRegion p(country);
  // With a single rule in the list, a score cannot come from another sub-building rule that
  // happens to read the same text.
  p.SetList(SubBuildingGrammar, {rule});
  TextSegment s = p.AddText(text);
  if (!s.MatchSubGrammar8(pass, true)) return 0;
  // Only the sub-building bit is tested, so a rule may report further hints without failing here.
  EXPECT_NE(s.GetHintMask() & D_SBLDG, 0u);
  return s.GetScore();
}

TEST(SubBuildingRules57To65Test, Recognition) {
  // For rule 57 both the marker and the dash are required: "3-5" and "FLAT 3 5" are refused. The
  // numbers need not ascend, so "FLAT 12-3" is accepted, and the difference shows only in what is
  // built. Rule 59 takes its F or FL on either side of the numbers and allows a slash between
  // them, but not a comma.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kNZL, 57, u"FLAT 3-5", 100},
      {Country::kNZL, 57, u"FLAT 12-3", 100},
      {Country::kNZL, 57, u"FLAT 3 5", 0},
      {Country::kNZL, 57, u"3-5", 0},
      {Country::kROU, 58, u"APT", 0},  // a sub-building word, but no designation of its own
      {Country::kCHN, 59, u"F 12 3", 70},
      {Country::kCHN, 59, u"12 3 FL", 70},
      {Country::kCHN, 59, u"12/3F", 70},
      {Country::kCHN, 59, u"12, 3 F", 0},
      {Country::kCHN, 60, u"12 APT", 100},
      {Country::kCHN, 60, u"12 # APT", 100},
      {Country::kCHN, 60, u"1 2 3 APT", 0},
      {Country::kCHN, 61, u"APT 12", 0},  // never accepts
      {Country::kIRL, 65, u"12 B", 90},
      {Country::kIRL, 65, u"12 BC", 0},
      {Country::kIRL, 65, u"B 12", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
  // As second variants in pass 2.
  for (const auto& [rule, text, score] :
       {std::tuple{59, u"F 12 3", 30}, std::tuple{65, u"12 B", 60}}) {
    // No rule list is set, because the rule is fetched from the built-in grammar and called
    // directly below.
    ParserOnRegion p(rule == 59 ? Country::kCHN : Country::kIRL);
    TextSegment s = p.AddText(text);
    const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, rule);
    // These rules have 1 at the end of their records, so pass 2 is given by hand. The pass alone
    // changes the score: "F 12 3" drops from 70 to 30 and "12 B" from 90 to 60.
    ASSERT_TRUE(r.recognize(s, nullptr, *p.parser, p.State(), 2)) << rule;
    EXPECT_EQ(s.GetScore(), score) << rule;
  }
}

TEST(SubBuildingRules57To65Test, Builds) {
  // Rule 57 keeps a close ascending range whole: "3-5" becomes the number, with attribute 0x1000.
  // A descending pair such as "12-3", or a wide one such as "1-60", is split: the first number is
  // stored, the dash goes to the extra text and the second number is left pending. For rule 59 a
  // slash between the numbers adds 0x20 to the kind.
  const struct {
    std::int32_t country, rule;
    std::u16string text, number, descriptor, marker, extra;
    std::int32_t attribute, kind;
    std::u16string pending;
  } cases[] = {
      {Country::kNZL, 57, u"FLAT 3-5", u"3-5", u"FLAT", u"", u"", 0x1000, 0, u""},
      {Country::kNZL, 57, u"FLAT 12-3", u"12", u"FLAT", u"", u"-", 0, 0, u"3"},
      {Country::kNZL, 57, u"FLAT 1-60", u"1", u"FLAT", u"", u"-", 0, 0, u"60"},
      {Country::kCHN, 59, u"F 12 3", u"12 3", u"", u"F", u"", 0, 0x10, u""},
      {Country::kCHN, 59, u"12/3F", u"12/3", u"", u"F", u"", 0, 0x10 | 0x20, u""},
      {Country::kCHN, 59, u"# 12 3 F", u"# 12 3", u"", u"F", u"", 0, 0x10, u""},
      {Country::kCHN, 60, u"12 APT", u"12", u"", u"APT", u"", 0, 0, u""},
      {Country::kIRL, 65, u"12 B", u"12 B", u"", u"", u"", 0, 0, u""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    // The value and results are dereferenced only after this check, so a refused text ends the
    // test before either is touched.
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(Units(value.Text5()), c.extra) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    EXPECT_EQ(value.ExtraAttribute, c.kind) << label;
    // An empty expectation demands an empty list, so an unexpected pending part fails the row too.
    if (c.pending.empty()) {
      EXPECT_EQ(results.SubBuildingList.Count(), 0u) << label;
    } else {
      // The count is asserted, not merely expected, because the next line indexes the first entry.
      ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
      EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << label;
    }
  }
}

TEST(SubBuildingRules57To65Test, TwoDesignationsAndABuildingWord) {
  ParserOnRegion p(Country::kCHN);
  // Rule 62 reads a text made of whole designations, so rule 4 is listed with it to read "APT 5"
  // and "APT 7".
  p.SetList(SubBuildingGrammar, {4, 62});
  TextSegment s = p.AddText(u"APT 5 APT 7 TOWER");
  ASSERT_TRUE(s.MatchSubGrammar8(2, true));
  EXPECT_EQ(s.GetRuleId(), 62);
  // Both bits must be set and no others, since the rule reports a building as well as
  // sub-buildings.
  EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_SBLDG | D_BLDG));
  // Each designation and the building word count one: APT 5, APT 7 and TOWER make 3.
  EXPECT_EQ(s.GetWeight(), 3);
  EXPECT_EQ(s.GetScore(), 60);
  TextSegment two = p.AddText(u"APT 5 APT 7");
  // Without a building word, another listed rule may still accept the text; what must not happen
  // is that rule 62 does.
  EXPECT_FALSE(two.MatchSubGrammar8(2, true) && two.GetRuleId() == 62);

  TextSegment line = p.AddText(u"APT 5 APT 7 TOWER");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  // The results and the value use the parser's allocator. They are declared after the parser, so
  // they are destroyed before it, and that order should be kept.
  GrammarResultSet results(a, line);
  SubBuildingValue value(a, line);
  ASSERT_TRUE(StartSubGrammar8(*p.parser, line, value, nullptr, &results));
  // The parts arrive in text order, unlike those of rule 37, which hands over the last designation
  // first.
  ASSERT_EQ(results.SubBuildingList.Count(), 2u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"APT 5");
  EXPECT_EQ(Units(results.SubBuildingList[1].range.GetMatchText()), u"APT 7");
  // The building word goes to a list of its own and is not counted among the sub-buildings.
  ASSERT_EQ(results.BuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.BuildingList[0].range.GetMatchText()), u"TOWER");
}

// Rules 63 and 64 read whole input lines only.
TEST(SubBuildingRules57To65Test, AddressTailsNeedAWholeLine) {
  for (std::int32_t rule : {63, 64}) {
    ParserOnRegion p(Country::kCHN);
    // Rule 4 is listed so that "APT 5" remains readable as a designation.
    p.SetList(SubBuildingGrammar, {4, rule});
    TextSegment line = p.AddText(u"X APT 5 TOWER HAIDIAN MAIN STREET");
    // The tail drops the leading X and begins at APT, so it is a well-formed text that merely
    // starts inside its line.
    TextSegment part = TextSegment::ConstructTail(line, 1);
    const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, rule);
    // The rule is called directly, so the refusal is its own and not the outcome of a choice among
    // the listed rules.
    EXPECT_FALSE(r.recognize(part, nullptr, *p.parser, p.State(), 1)) << rule;
  }
}

}  // namespace
}  // namespace QV
