// The sub-building rules 14 to 26 run one at a time on real tokens of the
// shipped lexicon (APT is a marker word), and their builds through the
// grammar's start function.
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

// Rules 24, 25 and 26 must agree in everything but their id, with two to five units each. The rows
// need not follow the order of the ids.
TEST(SubBuildingRules14To26Test, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{14, 3, kAny, 1, kAny, 1}, {16, 1, kAny, 1, kAny, 1}, {17, 1, kAny, 1, kAny, 1},
       {18, 1, kAny, 1, kAny, 1}, {22, 2, 6, 1, 3, 1}, {23, 4, kAny, 2, kAny, 1},
       {15, 2, kAny, 2, kAny, 1}, {21, 1, kAny, 1, kAny, 1}, {24, 3, 15, 2, 5, 1},
       {25, 3, 15, 2, 5, 1}, {26, 3, 15, 2, 5, 1}, {20, 1, kAny, 1, kAny, 1}});
}

// The score of the text under only `rule` listed, in the rule's own pass;
// 0 when refused.
std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(SubBuildingGrammar, {rule});
  TextSegment s = p.AddText(text);
  // The pass comes from the rule's own record, so a row cannot fail merely because the rule was
  // run in a pass it does not belong to.
  const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, rule);
  if (!s.MatchSubGrammar8(r.passMode, true)) return 0;
  // Only the sub-building bit is tested, so a rule may leave further hints on the segment without
  // failing here.
  EXPECT_EQ(s.GetHintMask() & D_SBLDG, static_cast<ElementHintMask>(D_SBLDG));
  return s.GetScore();
}

TEST(SubBuildingRules14To26Test, Recognition) {
  // Several rows differ in one detail only. Rule 14 refuses "APT 12, 3" for Great Britain but
  // accepts it for the USA, and takes one letter after the number but not three. Rule 22 accepts
  // number and F in either order, joined or split by a slash or hyphen, but not by a comma. Rule
  // 20 needs all of "12 34 / 5": without the last number or the slash it refuses.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kGBR, 14, u"APT 12", 100},
      {Country::kGBR, 14, u"APT 12 B", 100},
      {Country::kGBR, 14, u"APT B", 0},          // no number
      {Country::kGBR, 14, u"APT 12, 3", 0},      // a comma after the number
      {Country::kUSA, 14, u"APT 12, 3", 100},    // not in the USA
      {Country::kGBR, 14, u"APT 12 ABC", 0},     // a letter code of three
      {Country::kAUT, 16, u"12/3", 100},
      {Country::kAUT, 16, u"# 12/3", 100},
      {Country::kAUT, 16, u"12", 0},
      {Country::kAUT, 16, u"12-3", 0},
      {Country::kDEU, 17, u"APT B", 100},
      {Country::kDEU, 17, u"APT BC", 0},
      {Country::kDEU, 17, u"APT 2", 0},
      {Country::kFRA, 17, u"ET B", 0},
      {Country::kAUT, 18, u"APT 4/5", 100},
      {Country::kAUT, 18, u"APT 4", 100},
      {Country::kAUT, 18, u"APT 4-5", 0},
      {Country::kDEU, 22, u"3F", 70},
      {Country::kDEU, 22, u"F3", 70},
      {Country::kDEU, 22, u"3/F", 70},
      {Country::kDEU, 22, u"3-F", 70},
      {Country::kDEU, 22, u"3, F", 0},
      {Country::kDEU, 22, u"3G", 0},
      {Country::kGBR, 23, u"APT QUELLBAU", 70},
      {Country::kGBR, 23, u"APT 12", 0},
      {Country::kGBR, 23, u"APT AB", 0},
      {Country::kUKR, 21, u"1ST 2ND APT", 100},
      {Country::kUKR, 21, u"1ST APT", 0},  // two ordinal parts are needed
      {Country::kIND, 24, u"APT 12-14", 100},
      {Country::kIND, 24, u"APT 12 14 16", 0},
      {Country::kIND, 25, u"IV APT", 100},
      {Country::kIND, 25, u"IV", 0},
      {Country::kSGP, 20, u"12 34 / 5", 100},
      {Country::kSGP, 20, u"12 34 /", 0},  // the third number is missing
      {Country::kSGP, 20, u"12 34 5", 0},  // no slash after the pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

TEST(SubBuildingRules14To26Test, Builds) {
  // A slash splits the text: rules 16 and 18 keep the first number, store "/" in the extra field
  // and hand the second number on as a pending value. Rule 20 also keeps only the first number,
  // but hands on "34 / 5" in one piece with no separator stored. For rule 22 the slash shows in
  // the kind instead: "3F" gives 0x10 and "3/F" gives 0x10 | 0x20, which is 0x30.
  const struct {
    std::int32_t country, rule;
    std::u16string text, qualifier, number, descriptor, marker, extra;
    std::int32_t attribute, kind;
    std::u16string pending;  // match text of the one pending value, if any
  } cases[] = {
      {Country::kGBR, 14, u"APT 12 B", u"", u"12 B", u"APT", u"", u"", 0x1000, 0, u""},
      {Country::kAUT, 16, u"12/3", u"", u"12", u"", u"", u"/", 0, 0, u"3"},
      {Country::kDEU, 17, u"APT B", u"", u"B", u"", u"APT", u"", 0x1000, 0, u""},
      {Country::kAUT, 18, u"APT 4/5", u"", u"4", u"APT", u"", u"/", 0, 0, u"5"},
      {Country::kDEU, 22, u"3F", u"", u"3", u"", u"F", u"", 0, 0x10, u""},
      {Country::kDEU, 22, u"F3", u"", u"3", u"", u"F", u"", 0, 0x10, u""},
      {Country::kDEU, 22, u"3/F", u"", u"3", u"", u"F", u"", 0, 0x10 | 0x20, u""},
      {Country::kGBR, 23, u"APT QUELLBAU", u"QUELLBAU", u"", u"APT", u"", u"", 0, 0, u""},
      {Country::kUKR, 21, u"1ST 2ND APT", u"1ST 2ND APT", u"", u"", u"", u"", 0, 0, u""},
      {Country::kIND, 24, u"APT 12-14", u"", u"12-14", u"APT", u"", u"", 0x1000, 0, u""},
      {Country::kIND, 25, u"IV APT", u"", u"IV", u"APT", u"", u"", 0, 0, u""},
      {Country::kSGP, 20, u"12 34 / 5", u"", u"12", u"", u"", u"", 0, 0, u"34 / 5"},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    // The helper lists the one rule and runs the build through the start function. The value and
    // the result set it holds are read below.
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    EXPECT_EQ(value.GetRuleId(D_SBLDG), c.rule) << label;
    EXPECT_EQ(Units(value.Text1()), c.qualifier) << label;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(Units(value.Text5()), c.extra) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    EXPECT_EQ(value.ExtraAttribute, c.kind) << label;
    // An empty pending text means the build must hand nothing on. The count is checked and the row
    // ends, since there is no element 0 to read.
    if (c.pending.empty()) {
      EXPECT_EQ(results.SubBuildingList.Count(), 0u) << label;
      continue;
    }
    ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
    EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << label;
  }
}

// Rules 24 and 25 put their value on the first level with bit 0x40.
TEST(SubBuildingRules14To26Test, IndianDesignationsTakeTheFirstLevel) {
  for (const std::u16string text : {u"APT 12-14", u"IV APT"}) {
    ParserOnRegion p(Country::kIND);
    // Each text belongs to one rule: the Roman numeral in "IV APT" is the form rule 25 reads, and
    // the hyphenated numbers are the form rule 24 reads.
    const std::int32_t rule = text == u"IV APT" ? 25 : 24;
    p.SetList(SubBuildingGrammar, {rule});
    TextSegment s = p.AddText(text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    SubBuildingValue value(a, s);
    ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results)) << Narrow(text);
    // 0x41 is level 1 with 0x40 added, compared whole so that no other bit may be set.
    EXPECT_EQ(value.Level, 0x41u) << Narrow(text);
  }
}

// Rules 15 and 26 read two designations with the grammar's other rules.
TEST(SubBuildingRules14To26Test, DesignationsInARow) {
  for (std::int32_t rule : {15, 26}) {
    ParserOnRegion p(Country::kIND);
    // Rule 4 has to be listed as well, because it reads the single designations "APT 12" and "APT
    // 14" out of which rules 15 and 26 make a row.
    p.SetList(SubBuildingGrammar, {4, rule});
    TextSegment s = p.AddText(u"APT 12 APT 14");
    ASSERT_TRUE(s.MatchSubGrammar8(1, true)) << rule;
    // Rule 4 takes part in the match, so the id is checked to make sure the segment ends up under
    // the outer rule and not under the one that read its parts.
    EXPECT_EQ(s.GetRuleId(), rule);
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_SBLDG));
    EXPECT_EQ(s.GetWeight(), 2) << rule;
    EXPECT_EQ(s.GetScore(), 100);
    TextSegment line = p.AddText(u"APT 12 APT 14");
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, line);
    SubBuildingValue value(a, line);
    ASSERT_TRUE(StartSubGrammar8(*p.parser, line, value, nullptr, &results));
    // The value itself keeps no number. Both designations go to the pending list in the order of
    // the text, so a caller that looked only at the value would miss them.
    EXPECT_EQ(Units(value.Text2()), u"");
    ASSERT_EQ(results.SubBuildingList.Count(), 2u) << rule;
    EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"APT 12");
    EXPECT_EQ(Units(results.SubBuildingList[1].range.GetMatchText()), u"APT 14");
  }
  // A third part the grammar does not read refuses rule 15.
  ParserOnRegion p(Country::kIND);
  p.SetList(SubBuildingGrammar, {4, 15});
  TextSegment s = p.AddText(u"APT 12 APT 14 FOO");
  // Rule 4 reads the two designations as before, but no listed rule reads "FOO", and one unread
  // part is enough to refuse the whole segment.
  EXPECT_FALSE(s.MatchSubGrammar8(1, true));
}

// With the pending list full, the part after the slash becomes the marker.
TEST(SubBuildingRules14To26Test, AFullPendingListKeepsTheSecondNumberAsMarker) {
  ParserOnRegion p(Country::kAUT);
  p.SetList(SubBuildingGrammar, {16});
  TextSegment s = p.AddText(u"12/3");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  // Six entries fill the list. What they hold does not matter, so the segment itself serves as
  // filler.
  for (int i = 0; i < 6; ++i) results.AddValue(results.SubBuildingList, s);
  SubBuildingValue value(a, s);
  ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text2()), u"12");
  // With room in the list, the "3" would be pending and the marker empty, as in the build table
  // for the same text. Here it moves to the marker, so the number is not lost.
  EXPECT_EQ(Units(value.Text4()), u"3");
  // The count still stands at six, so the build added nothing and removed nothing.
  EXPECT_EQ(results.SubBuildingList.Count(), 6u);
}

}  // namespace
}  // namespace QV
