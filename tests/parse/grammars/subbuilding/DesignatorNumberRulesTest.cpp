// The designator-and-number sub-building rules 32 to 56 run one at a time
// on real tokens of the shipped lexicon (APT is a marker word).
#include <gtest/gtest.h>

#include <string>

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

TEST(DesignatorNumberRulesTest, Records) {
  using rulelisttest::kAny;
  // Only rule 54 has 2 as its last number; the helper below takes the pass from the record, so a
  // change here also changes how the rule is run.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{32, 2, kAny, 2, 8, 1}, {39, 4, kAny, 2, 5, 1}, {40, 4, kAny, 2, kAny, 1},
       {41, 4, kAny, 2, kAny, 1}, {42, 4, kAny, 2, kAny, 1}, {43, 4, kAny, 3, kAny, 1},
       {45, 4, kAny, 3, kAny, 1}, {47, 1, kAny, 1, 3, 1}, {48, 2, kAny, 1, 2, 1},
       {49, 3, kAny, 1, 3, 1}, {50, 2, kAny, 1, 2, 1}, {51, 1, 17, 1, 3, 1},
       {53, 2, 10, 1, 2, 1}, {54, 2, 6, 1, 2, 2}, {56, 2, 20, 2, 4, 1}});
}

// The caller supplies the segment, not a text, so that a piece of a longer line can be tested with
// its following tokens still in place.
std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, TextSegment s, ParserOnRegion& p) {
  p.SetList(SubBuildingGrammar, {rule});
  const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, rule);
  (void)country;
  // The pass comes from the rule's own record. A fixed pass 1 would not suit rule 54, which
  // belongs to pass 2.
  if (!s.MatchSubGrammar8(r.passMode, true)) return 0;
  // Equality means that these rules may report a sub-building and nothing else.
  EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_SBLDG));
  return s.GetScore();
}

TEST(DesignatorNumberRulesTest, Recognition) {
  // Much of the table is about which joiner a rule allows. Rule 32 takes "12-A" but not "12/A";
  // rule 48 takes "D:5", "D.5" and "D5" but not "D-5"; rule 50 takes "12-B" but not with spaces
  // around the dash. Rule 42 reads the number and the letter in either order, as long as there is
  // a single letter, and rule 47 needs at least two numbers and no marker.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kGBR, 32, u"APT 12-A", 100},
      {Country::kGBR, 32, u"APT 12/A", 0},
      {Country::kGBR, 32, u"APT 1234", 0},
      {Country::kECU, 39, u"APT 12 Y 14", 100},
      {Country::kECU, 39, u"APT 12 O 14", 0},
      {Country::kGBR, 40, u"APT 5 & 6", 100},
      {Country::kGBR, 41, u"APT 5 & 6", 100},
      {Country::kGBR, 40, u"APT 5&", 0},
      {Country::kGBR, 41, u"APT 5 + 6", 0},
      {Country::kDEU, 42, u"APT 12 A", 100},
      {Country::kDEU, 42, u"APT A 12", 100},
      {Country::kDEU, 42, u"APT 12 AB", 0},
      {Country::kMYS, 43, u"APT 3 AND 4", 100},
      {Country::kMYS, 43, u"APT 3 OR 4", 0},
      {Country::kITA, 45, u"A 12 APT 5", 100},
      {Country::kITA, 45, u"AB 12 APT 5", 0},
      {Country::kIND, 47, u"12 4", 100},
      {Country::kIND, 47, u"1 2 3", 100},
      {Country::kIND, 47, u"12", 0},
      {Country::kIND, 47, u"12 A", 0},
      {Country::kTUR, 48, u"D:5", 90},
      {Country::kTUR, 48, u"D.5", 90},
      {Country::kTUR, 48, u"D5", 90},
      {Country::kTUR, 48, u"D-5", 0},
      {Country::kTUR, 48, u"E:5", 0},
      {Country::kTUR, 49, u"D:5-6", 90},
      {Country::kTUR, 49, u"D:5/6", 0},
      {Country::kDEU, 50, u"12-B", 90},
      {Country::kDEU, 50, u"12 - B", 0},
      {Country::kMEX, 51, u"APT 12 B", 100},
      {Country::kMEX, 51, u"APT 12 34", 0},
      {Country::kMEX, 53, u"L 12", 100},
      {Country::kMEX, 53, u"M 12", 0},
      {Country::kAGO, 54, u"12 B", 60},  // pass 2
      {Country::kAGO, 54, u"3 \u00BA", 60},
      {Country::kAGO, 54, u"12-B", 0},
      {Country::kESP, 56, u"APT A", 100},
      {Country::kESP, 56, u"APT (A)", 0},
      {Country::kESP, 56, u"APT AB", 0},
  };
  for (const auto& c : cases) {
    // The country is fixed when the parser is made, so each row gets a new one.
    ParserOnRegion p(c.country);
    EXPECT_EQ(ScoreOf(c.country, c.rule, p.AddText(c.text), p), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// Rule 42 refuses a pair that the next token of the same input part
// continues, and accepts it at the end of its part.
TEST(DesignatorNumberRulesTest, PairContinuedInItsInputPart) {
  ParserOnRegion p(Country::kFRA);
  TextSegment line = p.AddText(u"APT 5 A 6");
  // The segment is "APT 5 A", and the 6 after it belongs to the same line. The rule looks past the
  // end of its segment, finds the 6 and refuses, since the A could begin a pair of its own.
  EXPECT_EQ(ScoreOf(Country::kFRA, 42, TextSegment::ConstructSub(line, 0, 3), p), 0);
  TextSegment ordinal = p.AddText(u"APT A 1 ER");
  // Here the segment is "APT A 1" and the next token is ER, so the 1 may be part of an ordinal and
  // the pair is refused.
  EXPECT_EQ(ScoreOf(Country::kFRA, 42, TextSegment::ConstructSub(ordinal, 0, 3), p), 0);
  // The same three tokens as a line of their own score 100, which shows that the refusal above
  // came from the token that followed.
  EXPECT_EQ(ScoreOf(Country::kFRA, 42, p.AddText(u"APT A 1"), p), 100);
}

TEST(DesignatorNumberRulesTest, Builds) {
  // Rules differ in where they put the leading word: 40 and 42 store APT as marker, 32 and 51 as
  // descriptor. Rule 48 makes D the descriptor with attribute 0x1000, while rule 53 makes L the
  // marker, leaves the attribute at 0 and sets the level to 1. In "A 12 APT 5", rule 45 stores
  // just the APT 5 part and leaves "A 12" pending.
  const struct {
    std::int32_t country, rule;
    std::u16string text, number, descriptor, marker;
    std::int32_t attribute;
    std::uint32_t level;
    std::u16string pending;
  } cases[] = {
      {Country::kGBR, 32, u"APT 12-A", u"12-A", u"APT", u"", 0, 0, u""},
      {Country::kECU, 39, u"APT 12 Y 14", u"12 Y 14", u"", u"APT", 0x1000, 0, u""},
      {Country::kGBR, 40, u"APT 5 & 6", u"5 & 6", u"", u"APT", 0x1000, 0, u""},
      {Country::kDEU, 42, u"APT 12 A", u"12 A", u"", u"APT", 0x1000, 0, u""},
      {Country::kITA, 45, u"A 12 APT 5", u"5", u"", u"APT", 0x1000, 0, u"A 12"},
      {Country::kTUR, 48, u"D:5", u"5", u"D", u"", 0x1000, 0, u""},
      {Country::kTUR, 49, u"D:5-6", u"5", u"D", u"", 0x1000, 0, u""},
      {Country::kMEX, 51, u"APT 12 B", u"12 B", u"APT", u"", 0x1000, 0, u""},
      {Country::kMEX, 53, u"L 12", u"12", u"", u"L", 0, 1, u""},
      {Country::kESP, 56, u"APT A", u"A", u"", u"APT", 0x1000, 0, u""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    // A rule that refuses its text ends the test here, before the value and results are
    // dereferenced.
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    // The value records which rule built it under the sub-building hint, so this ties the fields
    // below to the rule of the row.
    EXPECT_EQ(value.GetRuleId(D_SBLDG), c.rule) << label;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    // Level is compared in every row, so a rule other than 53 that began to set it would be
    // noticed.
    EXPECT_EQ(value.Level, c.level) << label;
    if (c.pending.empty()) {
      EXPECT_EQ(results.SubBuildingList.Count(), 0u) << label;
    } else {
      // Asserting exactly one entry protects the index on the next line and rules out a second
      // pending part.
      ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
      EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << label;
    }
  }
}

}  // namespace
}  // namespace QV
