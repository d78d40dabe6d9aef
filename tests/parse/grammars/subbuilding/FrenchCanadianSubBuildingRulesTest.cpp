// The French and Canadian sub-building rules: designations in a row, a
// designation and a name particle, marker words with a number, letter or
// qualifier, floors, and designations written with a street.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"
#include "UnitRuleTesting.h"

namespace QV {
namespace {

using unittest::Build;
using unittest::Narrow;
using unittest::Read;
using unittest::ScoreOf;

TEST(FrenchCanadianSubBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // The last value of a record is the pass. Rules 450, 451, 502 and 509 have 2 there, and they are
  // the ones whose accepted texts score 60 or less in the tests below; the pass 1 rules score 100.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{414, 4, kAny, 2, kAny, 1}, {415, 6, kAny, 3, kAny, 1}, {450, 4, kAny, 2, kAny, 2},
       {451, 1, kAny, 1, 3, 2}, {500, 1, kAny, 1, 2, 1}, {501, 3, kAny, 2, kAny, 1},
       {502, 4, kAny, 2, kAny, 2}, {503, 6, kAny, 3, kAny, 1}, {504, 3, kAny, 2, 4, 1},
       {506, 1, kAny, 1, kAny, 1}, {507, 3, kAny, 2, kAny, 1}, {508, 4, kAny, 3, kAny, 1},
       {509, 3, kAny, 2, kAny, 2}, {510, 6, kAny, 3, kAny, 1}, {511, 5, kAny, 2, kAny, 1},
       {515, 6, kAny, 3, kAny, 1}});
}

TEST(FrenchCanadianSubBuildingRulesTest, Recognition) {
  // Most rules get a refusal close to an accepted text, which marks where the rule stops. Rule 501
  // takes "APT 12B" but not "APT 2ND", 504 takes one letter but not two, and 511 takes two marker
  // words but not a marker and a number, which belongs to 501.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // in the rule's own pass; 0: refused
  } cases[] = {
      {Country::kGBR, 414, u"APT 3 FLAT 2", 100},
      {Country::kGBR, 414, u"APT 3 QUX", 0},
      {Country::kNZL, 415, u"APT 3 FLAT 2", 100},
      {Country::kNZL, 415, u"APT 3 FLAT 2 UNIT 4", 100},
      {Country::kNZL, 415, u"APT 3 QUX", 0},
      {Country::kFRA, 450, u"APT 3 DE", 20},  // 60, lowered in pass 2
      {Country::kFRA, 450, u"APT 3 QUX", 0},
      {Country::kCAN, 451, u"12", 0},  // the first input part
      {Country::kCAN, 500, u"APT", 100},
      {Country::kCAN, 500, u"GROUND FLOOR", 100},
      {Country::kCAN, 500, u"12", 0},
      {Country::kCAN, 501, u"APT 12", 100},
      {Country::kCAN, 501, u"APT #12", 100},
      {Country::kCAN, 501, u"APT 12B", 100},
      {Country::kCAN, 501, u"APT 2ND", 0},  // an ordinal
      {Country::kCAN, 501, u"APT AB", 0},
      {Country::kCAN, 502, u"APT MAIN ST", 60},
      {Country::kCAN, 502, u"APT QUX", 0},
      {Country::kCAN, 503, u"APT 12 MAIN ST", 100},
      {Country::kCAN, 503, u"APT 1O MAIN ST", 100},  // O read as zero
      {Country::kCAN, 503, u"APT O1 MAIN ST", 0},
      {Country::kCAN, 503, u"APT 12 QUX", 0},
      {Country::kCAN, 504, u"APT B", 100},
      {Country::kCAN, 504, u"APT BC", 0},
      {Country::kCAN, 506, u"2ND FLOOR", 100},
      {Country::kCAN, 506, u"2ND QUX", 0},
      {Country::kCAN, 507, u"2ND FLOOR MAIN ST", 100},
      {Country::kCAN, 507, u"2ND FLOOR QUX", 0},
      {Country::kCAN, 508, u"QUEEN MARY 12", 100},
      {Country::kCAN, 508, u"QUEEN MARY # 12", 100},
      {Country::kCAN, 508, u"MAIN ST 12", 0},  // a street keyword before the number
      {Country::kCAN, 508, u"ROUTE 12", 0},  // a rural route number
      {Country::kCAN, 508, u"QUX 12", 0},
      {Country::kCAN, 509, u"APT REAR", 60},
      {Country::kCAN, 509, u"APT", 0},
      {Country::kCAN, 510, u"APT UNIT 12", 100},
      {Country::kCAN, 510, u"APT UNIT B", 0},
      {Country::kCAN, 511, u"APT UNIT", 100},
      {Country::kCAN, 511, u"APT 12", 0},
      {Country::kCAN, 515, u"APT 3 FLAT 2", 100},
      {Country::kCAN, 515, u"APT 3 QUX", 0},
  };
  for (const auto& c : cases) {
    // Because a refusal counts as 0, this one comparison checks both whether the rule accepts and
    // how high it scores. A mismatch does not stop the loop, so the remaining cases still run.
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// Street-bearing rules mark D_ST as well; the composite rules add up their
// parts' weights.
TEST(FrenchCanadianSubBuildingRulesTest, HintsAndWeights) {
  // Weight follows the number of parts: "APT 3 FLAT 2" has two designations and weighs 2, and
  // adding "UNIT 4" under rule 415 makes it 3. Rule 506 sets D_ST for "2ND FLOOR" although no
  // street name stands in the text.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {Country::kGBR, 414, u"APT 3 FLAT 2", D_SBLDG, 2},
      {Country::kNZL, 415, u"APT 3 FLAT 2 UNIT 4", D_SBLDG, 3},
      {Country::kCAN, 502, u"APT MAIN ST", D_ST | D_SBLDG, 2},
      {Country::kCAN, 506, u"2ND FLOOR", D_ST | D_SBLDG, 2},
      {Country::kCAN, 508, u"QUEEN MARY 12", D_ST | D_SBLDG, 2},
      {Country::kCAN, 515, u"APT 3 FLAT 2", D_SBLDG, 2},
  };
  for (const auto& c : cases) {
    const auto r = Read(c.country, c.rule, c.text);
    // Hints and weight are compared just for an accepted text, so a refusal ends the test before
    // they are read.
    ASSERT_TRUE(r.accepted) << c.rule;
    // The whole mask is compared, so an extra hint bit fails the case just as a missing one does.
    EXPECT_EQ(r.hints, c.hints) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

TEST(FrenchCanadianSubBuildingRulesTest, Builds) {
  // The handed column lists what the rule passes on to other values, as a prefix and a text, with
  // a space between entries; it is empty when nothing is passed on. Rules 414, 415, 450 and 515
  // leave their own fields empty and hand over the whole text. Rule 503 splits it: "APT 12 MAIN
  // ST" keeps "12" and "APT" and hands over "MAIN ST" as the street. A number sign stays with its
  // number, as in "#12" and "# 12".
  const struct {
    std::int32_t country, rule;
    std::u16string text, qualifier, number, descriptor;
    std::int32_t attribute, kind;
    std::string handed;
  } cases[] = {
      {Country::kGBR, 414, u"APT 3 FLAT 2", u"", u"", u"", 0, 0, "SB:APT 3 SB:FLAT 2"},
      // The longest first designation is itself a pair the rule reads.
      {Country::kNZL, 415, u"APT 3 FLAT 2 UNIT 4", u"", u"", u"", 0, 0,
       "SB:APT 3 FLAT 2 SB:UNIT 4"},
      {Country::kFRA, 450, u"APT 3 DE", u"", u"", u"", 0, 0, "SB:APT 3 SB:DE"},
      {Country::kCAN, 500, u"GROUND FLOOR", u"", u"", u"GROUND FLOOR", 0, 0, ""},
      {Country::kCAN, 501, u"APT #12", u"", u"#12", u"APT", 0x1000, 0, ""},
      {Country::kCAN, 502, u"APT MAIN ST", u"", u"", u"APT", 0, 0, "ST:MAIN ST/0"},
      {Country::kCAN, 503, u"APT 12 MAIN ST", u"", u"12", u"APT", 0x1000, 0, "ST:MAIN ST/0"},
      {Country::kCAN, 504, u"APT B", u"", u"B", u"APT", 0x1000, 0, ""},
      {Country::kCAN, 506, u"2ND FLOOR", u"", u"", u"2ND FLOOR", 0, 0x10, ""},
      {Country::kCAN, 507, u"2ND FLOOR MAIN ST", u"", u"", u"2ND FLOOR", 0, 0x10,
       "ST:MAIN ST/0"},
      {Country::kCAN, 508, u"QUEEN MARY # 12", u"", u"# 12", u"", 0x1000, 0, "ST:QUEEN MARY/0"},
      {Country::kCAN, 509, u"APT REAR", u"REAR", u"", u"APT", 0, 0, ""},
      {Country::kCAN, 510, u"APT UNIT 12", u"", u"12", u"APT UNIT", 0x1000, 0, ""},
      {Country::kCAN, 511, u"APT UNIT", u"", u"", u"APT UNIT", 0x1000, 0, ""},
      {Country::kCAN, 515, u"APT 3 FLAT 2", u"", u"", u"", 0, 0, "SB:APT 3 SB:FLAT 2"},
  };
  for (const auto& c : cases) {
    // The label carries the rule and the text, since one loop runs the whole table and a bare
    // mismatch would not tell which case failed.
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(c.country, c.rule, c.text);
    ASSERT_TRUE(b.built) << label;
    EXPECT_EQ(b.qualifier, c.qualifier) << label;
    EXPECT_EQ(b.number, c.number) << label;
    EXPECT_EQ(b.descriptor, c.descriptor) << label;
    EXPECT_EQ(b.attribute, c.attribute) << label;
    // Kind is 0x10 for the two floors written with an ordinal, under rules 506 and 507. "GROUND
    // FLOOR" under rule 500 keeps 0.
    EXPECT_EQ(b.kind, c.kind) << label;
    // The entries are compared as one string, so their order matters as well as their content.
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

// Rule 451 reads a lone number only from the second input part under the
// standard lists.
TEST(FrenchCanadianSubBuildingRulesTest, LoneNumberFromTheSecondPart) {
  // Declared before the parser, so it is destroyed after it when the test ends.
  unittest::UnitGrammars grammars(451);
  auto p = grammars.Parser(Country::kCAN, true);
  // The order of the two AddText calls is what the test depends on: "12" has to become the first
  // input part and "# 14" the second.
  TextSegment first = p->AddText(u"12");
  TextSegment second = p->AddText(u"# 14");
  // Both parts are tried in pass 2, the pass in the record of rule 451, so the difference in
  // result does not come from the pass.
  EXPECT_FALSE(first.MatchSubGrammar8(2, true));
  ASSERT_TRUE(second.MatchSubGrammar8(2, true));
  // The score is 20, the same low value that rule 450 reaches in pass 2, not the 60 of rules 502
  // and 509.
  EXPECT_EQ(second.GetScore(), 20);
}

}  // namespace
}  // namespace QV
