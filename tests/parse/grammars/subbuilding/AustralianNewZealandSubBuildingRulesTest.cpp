// The Australian and New Zealand sub-building rules: marker words with a
// number, a number and letters, joined numbers, an ordinal level, one
// character before a marker, a letter and a number, designations in a row.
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

TEST(AustralianNewZealandSubBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // In this table a record ending in 2 goes with a score of 60 wherever a text below is accepted,
  // as for 647, 650 and 652, and a record ending in 1 goes with 100. A change to that last number
  // therefore has to be checked against the scores in the next test as well.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{600, 2, kAny, 1, kAny, 1}, {601, 2, kAny, 2, kAny, 1}, {602, 3, kAny, 2, kAny, 1},
       {702, 3, kAny, 2, kAny, 1}, {604, 4, kAny, 2, kAny, 1}, {704, 4, kAny, 2, kAny, 1},
       {606, 4, kAny, 2, kAny, 1}, {706, 4, kAny, 2, kAny, 1}, {614, 4, kAny, 2, kAny, 1},
       {714, 4, kAny, 2, kAny, 1}, {620, 2, kAny, 1, 1, 1}, {720, 2, kAny, 1, 1, 1},
       {630, 4, kAny, 2, kAny, 1}, {647, 4, kAny, 2, kAny, 2}, {747, 4, kAny, 2, kAny, 2},
       {650, 1, kAny, 1, kAny, 2}, {750, 4, kAny, 1, kAny, 2}, {652, 6, kAny, 3, kAny, 2},
       {655, 2, 6, 1, 2, 1}, {700, 2, kAny, 1, kAny, 1}, {701, 2, kAny, 2, kAny, 1},
       {725, 4, kAny, 3, kAny, 1}, {726, 4, kAny, 3, kAny, 1}, {730, 4, kAny, 4, kAny, 1},
       {752, 3, kAny, 1, 1, 2}, {755, 2, 6, 1, 2, 1}});
}

TEST(AustralianNewZealandSubBuildingRulesTest, Recognition) {
  // Many rows come in near pairs that mark a rule's edge. Rule 602 takes "UNIT 12B" but neither
  // "UNIT 12 B" nor "UNIT 12ABC", so the letters must touch the number and stay few. Rules 604 and
  // 704 both join with "&", yet "UNIT 1-2" passes only under 604. When a rule is loosened, the row
  // expecting 0 is the one that should notice.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // in the rule's own pass; 0: refused
  } cases[] = {
      {Country::kAUS, 600, u"UNIT 12", 100},
      {Country::kAUS, 600, u"UNIT 12B", 0},
      {Country::kAUS, 601, u"UNIT B", 100},
      {Country::kAUS, 601, u"UNIT BC", 0},
      {Country::kAUS, 602, u"UNIT 12B", 100},
      {Country::kAUS, 602, u"UNIT #12", 100},
      {Country::kAUS, 602, u"UNIT 12 B", 0},  // letters apart from the number
      {Country::kAUS, 602, u"UNIT 12ABC", 0},
      {Country::kNZL, 702, u"FLAT 12B", 100},
      {Country::kAUS, 604, u"UNIT 1 & 2", 100},
      {Country::kAUS, 604, u"UNIT 1-2", 100},
      {Country::kAUS, 604, u"FL 1 & 2", 100},
      {Country::kAUS, 604, u"FL 1-2", 0},  // a dash only after a longer marker
      {Country::kNZL, 704, u"UNIT 1 & 2", 100},
      {Country::kNZL, 704, u"UNIT 1-2", 0},
      {Country::kAUS, 606, u"UNIT A1", 100},
      {Country::kAUS, 606, u"UNIT 1A", 100},
      {Country::kAUS, 606, u"UNIT A 1", 0},
      {Country::kAUS, 606, u"UNIT AB1", 0},
      {Country::kNZL, 706, u"FLAT 12B", 100},
      {Country::kNZL, 706, u"FLAT B", 0},
      {Country::kNZL, 706, u"FLAT 123456789", 0},
      {Country::kAUS, 614, u"2ND LEVEL", 100},
      {Country::kAUS, 614, u"# 2ND LEVEL", 100},
      {Country::kAUS, 614, u"QUX LEVEL", 0},
      {Country::kNZL, 714, u"2ND FLOOR", 100},
      {Country::kAUS, 630, u"UNIT 3 LEVEL 2", 100},
      {Country::kAUS, 630, u"UNIT 3 LEVEL 2 SHOP 4", 100},
      {Country::kAUS, 630, u"UNIT 3 QUX", 0},
      {Country::kAUS, 647, u"2ND FLOOR NORTH", 60},
      {Country::kAUS, 647, u"2ND FLOOR SHOP", 0},  // a marker word after the marker
      {Country::kNZL, 747, u"2ND FLOOR NORTH", 60},
      {Country::kAUS, 650, u"A FLAT", 60},
      {Country::kAUS, 650, u"AB FLAT", 0},
      {Country::kNZL, 750, u"A FLAT", 60},
      {Country::kAUS, 652, u"A UNIT 12", 60},
      {Country::kAUS, 652, u"AB UNIT 12", 0},
      {Country::kAUS, 655, u"A 12", 100},
      {Country::kAUS, 655, u"AB 12", 0},
      {Country::kNZL, 700, u"FLAT 2", 100},
      {Country::kNZL, 700, u"FL 2", 100},
      {Country::kNZL, 700, u"FL2", 0},  // a short marker written against the number
      {Country::kNZL, 701, u"FLAT B", 100},
      {Country::kNZL, 701, u"FLAT BOTTOM", 100},
      {Country::kNZL, 701, u"FLAT ABCD", 0},
      {Country::kNZL, 725, u"APT 3 FLAT", 100},
      {Country::kNZL, 725, u"APT 3 QUX", 0},
      {Country::kNZL, 726, u"FLAT APT 3", 100},
      {Country::kNZL, 730, u"APT 3 FLAT 2", 100},
      {Country::kNZL, 730, u"APT 3 QUX 2", 0},
      {Country::kNZL, 752, u"FLAT", 0},  // no marker word of the lexicon carries the flag
      {Country::kNZL, 755, u"A 12", 100},
      {Country::kNZL, 755, u"A/12", 0},
  };
  // The check does not stop the loop, so one run reports every row that differs. The rule and text
  // are streamed because the failing line number is the same for all rows.
  for (const auto& c : cases) {
    // Refusal and score share one comparison: a row with 0 fails as soon as its rule starts to
    // accept the text.
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

TEST(AustralianNewZealandSubBuildingRulesTest, HintsAndWeights) {
  // The weight follows the number of designations read, not the number of tokens: "UNIT 3 LEVEL 2"
  // gives 2 and adding "SHOP 4" gives 3. A bare marker counts too, so "APT 3 FLAT" under rule 725
  // weighs 2.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t weight;
  } cases[] = {
      {Country::kAUS, 630, u"UNIT 3 LEVEL 2", 2},
      {Country::kAUS, 630, u"UNIT 3 LEVEL 2 SHOP 4", 3},
      {Country::kNZL, 725, u"APT 3 FLAT", 2},
      {Country::kNZL, 726, u"FLAT APT 3", 2},
      {Country::kNZL, 730, u"APT 3 FLAT 2", 2},
  };
  for (const auto& c : cases) {
    const auto r = Read(c.country, c.rule, c.text);
    // Hints and weight are compared only for an accepted text. A refusal ends the whole test here,
    // so later rows are not tried.
    ASSERT_TRUE(r.accepted) << c.rule;
    // The comparison is for equality, not for a set bit, so a rule that added a second hint beside
    // D_SBLDG would fail even though it still reports a sub-building.
    EXPECT_EQ(r.hints, D_SBLDG) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

TEST(AustralianNewZealandSubBuildingRulesTest, Builds) {
  // Where the marker word lands depends on the rule. Rule 600 puts UNIT in the marker, while rule
  // 602 puts it in the descriptor and sets attribute 0x1000. Rule 655 splits "A 12" into
  // descriptor A and number 12, but rule 755 keeps "A 12" whole as the number. Kind 0x10 appears
  // just for the rows with an ordinal level, 614 and 647.
  const struct {
    std::int32_t country, rule;
    // These are the parts expected from the text, with an empty string where a part must stay
    // unset. A leading "#" is kept in the number, as in "#12" and "# 2ND".
    std::u16string text, qualifier, number, descriptor, marker;
    std::int32_t attribute, kind;
    // Parts the rule passes on instead of storing, each written as "SB:" and its text and joined
    // by spaces. Rules 630 and 730 pass everything on and leave their own fields empty; 725 and
    // 726 keep the bare FLAT as descriptor and pass on just "APT 3".
    std::string handed;
  } cases[] = {
      {Country::kAUS, 600, u"UNIT 12", u"", u"12", u"", u"UNIT", 0, 0, ""},
      {Country::kAUS, 601, u"UNIT B", u"", u"B", u"", u"UNIT", 0, 0, ""},
      {Country::kAUS, 602, u"UNIT #12", u"", u"#12", u"UNIT", u"", 0x1000, 0, ""},
      {Country::kNZL, 702, u"FLAT 12B", u"", u"12B", u"FLAT", u"", 0x1000, 0, ""},
      {Country::kAUS, 604, u"UNIT 1 & 2", u"", u"1 & 2", u"", u"UNIT", 0, 0, ""},
      {Country::kAUS, 606, u"UNIT A1", u"", u"A1", u"", u"UNIT", 0, 0, ""},
      {Country::kAUS, 614, u"# 2ND LEVEL", u"", u"# 2ND", u"", u"LEVEL", 0, 0x10, ""},
      // The longest first designation is itself a pair the rule reads.
      {Country::kAUS, 630, u"UNIT 3 LEVEL 2 SHOP 4", u"", u"", u"", u"", 0, 0,
       "SB:UNIT 3 LEVEL 2 SB:SHOP 4"},
      {Country::kAUS, 647, u"2ND FLOOR NORTH", u"NORTH", u"2ND", u"", u"FLOOR", 0, 0x10, ""},
      {Country::kAUS, 650, u"A FLAT", u"A", u"", u"", u"FLAT", 0, 0, ""},
      {Country::kAUS, 652, u"A UNIT 12", u"A", u"12", u"", u"UNIT", 0, 0, ""},
      {Country::kAUS, 655, u"A 12", u"", u"12", u"A", u"", 0, 0, ""},
      {Country::kNZL, 700, u"FLAT 2", u"", u"2", u"", u"FLAT", 0, 0, ""},
      {Country::kNZL, 701, u"FLAT BOTTOM", u"", u"BOTTOM", u"", u"FLAT", 0, 0, ""},
      {Country::kNZL, 725, u"APT 3 FLAT", u"", u"", u"FLAT", u"", 0, 0, "SB:APT 3"},
      {Country::kNZL, 726, u"FLAT APT 3", u"", u"", u"FLAT", u"", 0, 0, "SB:APT 3"},
      {Country::kNZL, 730, u"APT 3 FLAT 2", u"", u"", u"", u"", 0, 0, "SB:APT 3 SB:FLAT 2"},
      {Country::kNZL, 755, u"A 12", u"", u"A 12", u"", u"", 0, 0, ""},
  };
  for (const auto& c : cases) {
    // Rule and text together name the row, since several rules build from similar texts and the
    // same checks serve them all.
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(c.country, c.rule, c.text);
    // The fields below mean something only after a successful build, so a failed one ends the test
    // instead of adding a run of misleading mismatches.
    ASSERT_TRUE(b.built) << label;
    EXPECT_EQ(b.qualifier, c.qualifier) << label;
    EXPECT_EQ(b.number, c.number) << label;
    EXPECT_EQ(b.descriptor, c.descriptor) << label;
    EXPECT_EQ(b.marker, c.marker) << label;
    EXPECT_EQ(b.attribute, c.attribute) << label;
    EXPECT_EQ(b.kind, c.kind) << label;
    // This is compared for simple rules too, where the empty string proves that nothing was passed
    // on besides the stored fields.
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

// Rules 620 and 720 read a number and a marker written together only when
// a separator follows them ("12FL," inside a longer line).
TEST(AustralianNewZealandSubBuildingRulesTest, NumberAndMarkerBeforeASeparator) {
  // Both rules run under the Australian country here, although the other 7xx rows in these tests
  // use New Zealand.
  for (const std::int32_t rule : {620, 720}) {
    unittest::UnitGrammars grammars(rule);
    auto p = grammars.Parser(Country::kAUS, true);
    TextSegment line = p->AddText(u"12FL, MAIN");
    // The segment covers only "12FL"; the comma stays outside it but still follows in the same
    // line. Passing the whole line would test a different text, and adding "12FL" as its own line
    // would lose the separator.
    TextSegment unit = TextSegment::ConstructSub(line, 0, 1);
    ASSERT_TRUE(unit.MatchSubGrammar8(1, true)) << rule;
    // An accepted match alone does not say which rule made it, so the rule id is checked as well.
    EXPECT_EQ(unit.GetRuleId(), rule);
    // The same characters form a complete line here, with nothing after them. The refusal shows
    // that the end of the input does not count as a separator.
    TextSegment last = p->AddText(u"12FL");
    EXPECT_FALSE(last.MatchSubGrammar8(1, true)) << rule;
  }
}

}  // namespace
}  // namespace QV
