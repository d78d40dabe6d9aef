// The single-country sub-building rules of the 100 range: marker words and
// a number, Singapore number pairs, one-letter designators.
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

TEST(SingleCountrySubBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // Rules 150 and 151 are the two with pass 2 in the sixth place. Rule 113 is the one record that
  // also gives a kind, RULE_KIND_DIGITS; its text, such as "05-12", has no marker word.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{100, 3, kAny, 2, kAny, 1}, {110, 4, kAny, 1, kAny, 1}, {112, 1, 17, 1, 4, 1},
       {113, 3, 17, 1, 2, 1, RULE_KIND_DIGITS}, {116, 7, 20, 2, 3, 1},
       {147, 3, kAny, 2, 3, 1}, {148, 3, kAny, 2, 3, 1}, {150, 2, kAny, 1, 4, 2},
       {151, 2, kAny, 1, 2, 2}, {153, 2, kAny, 1, 3, 1}, {154, 2, 5, 1, 2, 1},
       {155, 2, 6, 1, 2, 1}, {156, 2, 10, 1, 3, 1}, {109, 3, kAny, 2, 6, 1},
       {111, 6, 30, 3, 4, 1}, {114, 7, 12, 2, 3, 1}, {115, 7, 12, 2, 3, 1},
       {140, 3, kAny, 2, 6, 1}, {141, 3, kAny, 2, 6, 1}, {152, 2, kAny, 2, 6, 1},
       {157, 2, 30, 1, 8, 1}, {158, 2, 24, 1, 24, 1}});
}

// The score under only `rule`, run in its own pass; 0 when refused.
std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  // Limits the parser to the rule under test, so a score cannot come from another rule that reads
  // the same text, as 152 and 156 both do with "P 3".
  p.SetList(SubBuildingGrammar, {rule});
  TextSegment s = p.AddText(text);
  // The pass is taken from the rule itself, so the table can mix pass 1 rules with rule 150, which
  // runs in pass 2 and scores 60.
  const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, rule);
  if (!s.MatchSubGrammar8(r.passMode, true)) return 0;
  // Tests a single bit, so further hints are allowed. It has to be an EXPECT, because the ASSERT
  // macros return without a value and cannot be used in a function that returns a score.
  EXPECT_NE(s.GetHintMask() & D_SBLDG, 0u);
  return s.GetScore();
}

TEST(SingleCountrySubBuildingRulesTest, Recognition) {
  // Some limits depend on the letter or the sign. Rule 155 takes four digits after "S" but three
  // after "B", so "S 1234" passes and "B 1234" does not. Rules 147 and 148 both want the number
  // sign: 147 takes the single characters "A" and "5" after it but refuses "12", which 148 takes.
  // Rule 116 needs a hyphen in the second number, as in "3-4".
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kNZL, 100, u"APT 12", 100},
      {Country::kNZL, 100, u"APT 12 A", 100},
      {Country::kNZL, 100, u"APT 12 ABC", 0},
      {Country::kCHN, 100, u"APT 12/3", 0},  // a separator after the number
      {Country::kROU, 110, u"APT 12", 100},
      {Country::kROU, 110, u"APT IV", 100},
      {Country::kROU, 110, u"APT ABC", 0},
      {Country::kSGP, 112, u"APT 05 APT 12", 100},
      {Country::kSGP, 112, u"APT 05 12", 0},
      {Country::kSGP, 113, u"05-12", 100},
      {Country::kSGP, 113, u"05,12", 0},
      {Country::kTHA, 116, u"APT 12, 3-4", 100},
      {Country::kTHA, 116, u"APT 12,3/4", 0},
      {Country::kTUR, 147, u"APT \u2116 A", 100},
      {Country::kTUR, 147, u"APT \u2116 5", 100},
      {Country::kTUR, 147, u"APT \u2116 12", 0},
      {Country::kTUR, 148, u"APT \u2116 12", 100},
      {Country::kTUR, 148, u"APT 12", 0},  // the number sign is required
      {Country::kDEU, 150, u"Z 12", 60},    // pass 2
      {Country::kDEU, 150, u"Z 12-14", 60},
      {Country::kDEU, 150, u"Z 12/14", 0},
      {Country::kNZL, 153, u"L 3", 100},
      {Country::kNZL, 153, u"L 3/12", 100},
      {Country::kNZL, 153, u"L 3-12", 0},
      {Country::kBEL, 154, u"B 12", 100},
      {Country::kBEL, 154, u"B", 0},
      {Country::kAUS, 155, u"S 1234", 100},
      {Country::kAUS, 155, u"B 123", 100},
      {Country::kAUS, 155, u"B 1234", 0},
      {Country::kAUS, 155, u"A-12", 0},
      {Country::kARG, 156, u"P 3", 100},
      {Country::kCHN, 109, u"2ND APT A", 100},
      {Country::kCHN, 109, u"2ND APT AB", 0},
      {Country::kMAC, 114, u"12 APT B3", 100},
      {Country::kMAC, 114, u"12 APT AB3", 0},
      {Country::kMAC, 115, u"12 APT A", 100},
      {Country::kMAC, 115, u"APT A", 0},
      {Country::kGBR, 140, u"APT 12", 0},  // no designator word of that kind
      {Country::kGBR, 141, u"APT 12", 0},
      {Country::kARG, 152, u"P 3", 100},
      {Country::kARG, 152, u"P 3 FOO BAR", 0},  // no building after it
      {Country::kALB, 157, u"SHKALLA 2 P 14", 100},
      {Country::kALB, 157, u"SH 2 P", 0},
      {Country::kALB, 157, u"SH A", 0},
      {Country::kIDN, 158, u"BLOK A 12 LT 3", 100},
      {Country::kIDN, 158, u"RT", 0},
      {Country::kIDN, 158, u"RT NORTH", 0},
  };
  for (const auto& c : cases) {
    // The expectation inside ScoreOf is reported without rule or text, so the message here is what
    // names the failing case.
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

TEST(SingleCountrySubBuildingRulesTest, Builds) {
  // An empty pending text means that nothing may be left over. Rules 112 and 113 read two units
  // and keep the first: "APT 05 APT 12" leaves "APT 12" pending with its marker, "05-12" leaves
  // the bare "12". The qualifier is not compared, so for "2ND APT A" the table checks "A" and
  // "APT" but says nothing about "2ND".
  const struct {
    std::int32_t country, rule;
    std::u16string text, number, descriptor, marker;
    std::int32_t attribute;
    std::u16string pending;
  } cases[] = {
      {Country::kNZL, 100, u"APT \u2116 12", u"\u2116 12", u"APT", u"", 0x1000, u""},
      {Country::kROU, 110, u"APT IV", u"IV", u"", u"APT", 0x1000, u""},
      {Country::kSGP, 112, u"APT 05 APT 12", u"05", u"APT", u"", 0x1000, u"APT 12"},
      {Country::kSGP, 113, u"05-12", u"05", u"", u"", 0x1000, u"12"},
      {Country::kTUR, 148, u"APT \u2116 12", u"\u2116 12", u"", u"APT", 0x1000, u""},
      {Country::kDEU, 150, u"Z 12-14", u"12-14", u"", u"Z", 0, u""},
      {Country::kNZL, 153, u"L 3/12", u"3/12", u"L", u"", 0, u""},
      {Country::kAUS, 155, u"S 1234", u"1234", u"S", u"", 0, u""},
      {Country::kCHN, 109, u"2ND APT A", u"A", u"", u"APT", 0x1000, u""},
      {Country::kMAC, 114, u"12 APT B3", u"B3", u"", u"APT", 0, u""},
      {Country::kMAC, 115, u"12 APT A", u"12", u"APT", u"", 0, u""},
      {Country::kARG, 152, u"P 3", u"3", u"P", u"", 0x1000, u""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    // Value and results are both dereferenced below, so a rule that did not start has to end the
    // test here.
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    if (c.pending.empty()) {
      // Also checks that a rule with one unit adds no entry to the list, which comparing the
      // value's own fields would not show.
      EXPECT_EQ(results.SubBuildingList.Count(), 0u) << label;
    } else {
      // Must stop the test on a wrong count, since entry 0 is read next and does not exist in an
      // empty list.
      ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
      EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << label;
      // The pending unit carries 0x1000 like the first one, even under rule 113, where the text
      // has no marker word.
      EXPECT_EQ(results.SubBuildingList[0].Attribute, 0x1000) << label;
    }
  }
}

// Rules 157 and 158 hand the designators after the first over as a pending
// value.
TEST(SingleCountrySubBuildingRulesTest, DesignatorChains) {
  // The two texts have the same shape, two pairs of a word and a number. "RT 3 RW 5" keeps "RT" as
  // descriptor and "3" as number, and leaves "RW 5" as one pending text that is not yet split into
  // word and number.
  const struct {
    std::int32_t country, rule;
    std::u16string text, number, descriptor, pending;
  } cases[] = {
      {Country::kALB, 157, u"SHKALLA 2 P 14", u"2", u"SHKALLA", u"P 14"},
      {Country::kIDN, 158, u"RT 3 RW 5", u"3", u"RT", u"RW 5"},
  };
  for (const auto& c : cases) {
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    ASSERT_TRUE(built.started) << c.rule;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    EXPECT_EQ(Units(value.Text2()), c.number) << c.rule;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << c.rule;
    // Exactly one entry is expected, and the test stops otherwise because entry 0 is read on the
    // next line.
    ASSERT_EQ(results.SubBuildingList.Count(), 1u) << c.rule;
    EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << c.rule;
  }
}

}  // namespace
}  // namespace QV
