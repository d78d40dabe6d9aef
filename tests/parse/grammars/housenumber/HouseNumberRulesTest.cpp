// The house-number rules 1-11 run one at a time on real tokens, and their
// builds through the grammar's start function.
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

// Runs the low-numbered house-number rules, each installed as the sole entry of a country's rule
// list, on tokenised text. Table tests go through ExpectCases, which calls Apply for each row and
// compares acceptance and score. Later tests call the grammar's start function and check how the
// text was split into number, marker and sub-building. A score of 0 stands for a refusal
// throughout, so an accepted row must state a score other than 0. The parser needs its rule list
// before a segment is matched, and the pass given must be the one the rule belongs to.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// On a refusal score and hints are both 0, so neither shows whatever the segment held after a
// failed match.
struct Outcome {
  bool accepted;
  std::int32_t score;
  ElementHintMask hints;
};

// Returns plain values, so the outcome stays usable after the local parser and segment are gone.
Outcome Apply(std::int32_t country, std::initializer_list<std::int32_t> list,
              const std::u16string& text, std::uint32_t passFlags = 1) {
  ParserOnRegion p(country);
  p.SetList(HouseNumberGrammar, list);
  TextSegment s = p.AddText(text);
  const bool ok = s.MatchSubGrammar10(passFlags, true);
  // Score and hints are read only after a successful match.
  return {ok, ok ? s.GetScore() : 0, ok ? s.GetHintMask() : 0};
}

struct RuleCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // 0: refused
};

// The pass applies to the whole table, so rows for different passes need separate calls.
void ExpectCases(std::initializer_list<RuleCase> cases, std::uint32_t passFlags = 1) {
  for (const RuleCase& c : cases) {
    // The list holds this one rule, so acceptance alone shows that it matched and no rule id has
    // to be compared.
    const Outcome o = Apply(c.country, {c.rule}, c.text, passFlags);
    EXPECT_EQ(o.accepted, c.score != 0) << "rule " << c.rule << " on " << Narrow(c.text);
    // A refused row has no score to compare, and a wrong acceptance has been reported above.
    if (c.score != 0) {
      EXPECT_EQ(o.score, c.score) << "rule " << c.rule << " on " << Narrow(c.text);
    }
  }
}

TEST(HouseNumberRulesTest, PlainNumberRuleScoresSignAndSuffix) {
  // The score falls as the text gets less certain: a sign gives 100, a bare number 90, one letter
  // 80, two letters 70. Countries narrow this: Britain refuses the two letters of "12 BQ", Spain
  // the hyphen in "12-A", and China takes a letter only when it is glued, so "12A" passes and "12
  // A" does not.
  ExpectCases({
      {Country::kDEU, 7, u"12", 90},
      {Country::kDEU, 7, u"# 12", 100},
      {Country::kDEU, 7, u"12 B", 80},
      {Country::kDEU, 7, u"12B", 80},
      {Country::kDEU, 7, u"12 BQ", 70},
      {Country::kDEU, 7, u"N 12", 100},
      {Country::kDEU, 7, u"12 DE", 0},   // a trailing name particle
      {Country::kDEU, 7, u"12 NO", 0},
      {Country::kDEU, 7, u"12, B", 0},   // a comma before the letter
      {Country::kDEU, 7, u"12 B.", 0},   // a full stop after it
      {Country::kDEU, 7, u"12 ABC", 0},  // three letters
      {Country::kDEU, 7, u"B 12", 0},    // the number must come first
      {Country::kDEU, 7, u"--", 0},      // punctuation only
      {Country::kGBR, 7, u"12 B", 80},
      {Country::kGBR, 7, u"12 BQ", 0},
      {Country::kESP, 7, u"12-A", 0},
      {Country::kESP, 7, u"12 A", 80},
      {Country::kCHN, 7, u"12A", 80},
      {Country::kCHN, 7, u"12 A", 0},
      {Country::kCHN, 7, u"12-A", 0},
  });
}

TEST(HouseNumberRulesTest, SecondVariantRunsInPassTwoWithTheLowerScore) {
  // The id is 100000 + 7. Each score is 40 below that of rule 7 for the same text: 90 becomes 50
  // and 100 becomes 60.
  ExpectCases({{Country::kDEU, 100007, u"12", 50}, {Country::kDEU, 100007, u"# 12", 60}}, 2);
  // Pass 1 refuses the second variant; pass 2 refuses the plain id.
  ExpectCases({{Country::kDEU, 100007, u"12", 0}}, 1);
  ExpectCases({{Country::kDEU, 7, u"12", 0}}, 2);
}

// Countries without a row of their own run rule 7 from their standard list.
TEST(HouseNumberRulesTest, StandardListOfACountryWithoutARowRunsRuleSeven) {
  ParserOnRegion p(Country::kNOR);
  // Loads the country's own lists instead of calling SetList, so other rules may be present and
  // the rule id has to be checked too.
  p.parser->LoadCountryRuleLists(Country::kNOR);
  TextSegment s = p.AddText(u"# 12");
  // Fatal on failure, because the rule id, score and hints below mean something only after a
  // match.
  ASSERT_TRUE(s.MatchSubGrammar10(1, true));
  EXPECT_EQ(s.GetRuleId(), 7);
  EXPECT_EQ(s.GetScore(), 100);
  EXPECT_EQ(s.GetHintMask(), D_NR);
}

TEST(HouseNumberRulesTest, ChinaRefusesANumberHyphenatedToTheWordBefore) {
  ParserOnRegion p(Country::kCHN);
  p.SetList(HouseNumberGrammar, {7});
  // The tokens are AB, 12, CD and 14, at indexes 0 to 3. The number is cut from the whole line,
  // not added as a text of its own, because the rule must see the hyphen standing before it.
  TextSegment line = p.AddText(u"AB-12 CD 14");
  TextSegment glued = TextSegment::ConstructFromRange(TokenRange::ConstructSub(line, 1, 1));
  // Proves that the index picked the right token; otherwise the refusal below could come from
  // testing the letters.
  ASSERT_EQ(Units(glued.GetMatchText()), u"12");
  EXPECT_FALSE(glued.MatchSubGrammar10(1, true));
  TextSegment free = TextSegment::ConstructFromRange(TokenRange::ConstructSub(line, 3, 1));
  ASSERT_EQ(Units(free.GetMatchText()), u"14");
  // The control case: same line, same rule, but a blank before the number.
  EXPECT_TRUE(free.MatchSubGrammar10(1, true));
}

TEST(HouseNumberRulesTest, StrictTwinWantsAGluedOrHyphenatedLetter) {
  // Same scores as rule 7, with a narrower link to the letter: glued or by hyphen, but not by
  // slash or blank. Singapore also refuses the sign, though it takes the bare number.
  ExpectCases({
      {Country::kBRA, 1, u"12A", 80},
      {Country::kBRA, 1, u"12-A", 80},
      {Country::kBRA, 1, u"12/A", 0},
      {Country::kBRA, 1, u"12 A", 0},
      {Country::kBRA, 1, u"# 12", 100},
      {Country::kSGP, 1, u"# 12", 0},
      {Country::kSGP, 1, u"12", 90},
  });
}

TEST(HouseNumberRulesTest, NumberShapesOfRulesTwoToNine) {
  // The separator tells these rules apart. Rule 3 needs a tail after a blank, so "12 3" passes
  // while "12-3" and "12" fail; rule 4 wants the parts glued, as in "12A3". Rule 5 takes two
  // letters before the number, but three after it are refused. Rule 8 takes one letter in front,
  // glued or hyphenated. Rule 9 needs the sign and scores just 10.
  ExpectCases({
      {Country::kBRA, 2, u"12.3", 100},
      {Country::kBRA, 2, u"12,3", 0},
      {Country::kBRA, 2, u"12 A", 0},     // kind mask: digits only
      {Country::kFIN, 3, u"12 3", 100},
      {Country::kFIN, 3, u"12 A 3", 100},
      {Country::kFIN, 3, u"12-3", 0},
      {Country::kFIN, 3, u"12", 0},       // no tail
      {Country::kROU, 4, u"12A3", 100},
      {Country::kROU, 4, u"12 A 3", 0},
      {Country::kITA, 5, u"A12", 100},
      {Country::kITA, 5, u"12B", 100},
      {Country::kITA, 5, u"AB12C", 100},
      {Country::kITA, 5, u"12345678", 0},  // eight digits
      {Country::kITA, 5, u"12 B", 0},      // a blank after the number
      {Country::kITA, 5, u"12BCD", 0},
      {Country::kAUT, 8, u"12", 100},
      {Country::kAUT, 8, u"A12", 100},
      {Country::kAUT, 8, u"A-12", 100},
      {Country::kAUT, 8, u"A 12", 0},
      {Country::kAUT, 8, u"AB12", 0},
      {Country::kBRA, 9, u"# 12", 10},
      {Country::kBRA, 9, u"12", 0},
      {Country::kBRA, 9, u"# 12 14", 0},
  });
}

TEST(HouseNumberRulesTest, SuffixAndDecimalNumbers) {
  // Rule 6 depends on the country's suffix words: "12TER" passes for France, "12 TER" fails for
  // Germany. Rule 12 needs the comma with no blank after it.
  ExpectCases({
      {Country::kFRA, 6, u"12 BIS", 100},
      {Country::kFRA, 6, u"12TER", 100},
      {Country::kFRA, 6, u"# 12 QUATER", 100},
      {Country::kFRA, 6, u"12 BIS A", 0},
      {Country::kFRA, 6, u"12", 0},
      {Country::kDEU, 6, u"12 TER", 0},  // the suffix words are not German
      {Country::kITA, 12, u"12,5", 100},
      {Country::kITA, 12, u"12, 5", 0},  // a blank after the comma
      {Country::kITA, 12, u"12.5", 0},   // no kilometre word and no comma
      {Country::kITA, 12, u"12", 0},
  });
}

TEST(HouseNumberRulesTest, NumberRangesMustRise) {
  // The second number must be strictly greater, so "12-12" fails like "14-12". Hyphen and plus
  // both join a range, blanks round the hyphen do no harm, and a slash or a blank alone is
  // refused.
  ExpectCases({
      {Country::kDEU, 10, u"12-14", 100},
      {Country::kDEU, 10, u"12+14", 100},
      {Country::kDEU, 10, u"12 - 14", 100},
      {Country::kDEU, 10, u"14-12", 0},
      {Country::kDEU, 10, u"12-12", 0},
      {Country::kDEU, 10, u"1234567-1234568", 0},  // seven digits
      {Country::kDEU, 10, u"12/14", 0},
      {Country::kDEU, 10, u"12 14", 0},
  });
}

TEST(HouseNumberRulesTest, WordsForNoNumber) {
  // Case and full stops do not matter, but the phrase written out in full is refused.
  ExpectCases({
      {Country::kESP, 11, u"S/N", 100},
      {Country::kESP, 11, u"s/n", 100},
      {Country::kESP, 11, u"SN", 100},
      {Country::kESP, 11, u"S.N.", 100},
      {Country::kESP, 11, u"SNR", 100},
      {Country::kESP, 11, u"SIN NUMERO", 0},
      {Country::kESP, 11, u"12", 0},
  });
}

// The value each rule's build gives: number, marker.
TEST(HouseNumberRulesTest, BuildsSplitMarkerAndNumber) {
  // A local table type, since these rows compare texts and not scores.
  struct Case {
    std::int32_t country, rule;
    std::u16string text, number, marker;
  } cases[] = {
      {Country::kDEU, 7, u"# 12", u"12", u"#"},
      {Country::kDEU, 7, u"N 12", u"12", u"N"},
      {Country::kDEU, 7, u"12", u"12", u""},
      {Country::kBRA, 2, u"# 12.3", u"12.3", u"#"},
      {Country::kITA, 5, u"12B", u"12B", u""},
      {Country::kBRA, 9, u"# 12", u"12", u"#"},
      {Country::kDEU, 10, u"12-14", u"12-14", u""},
      {Country::kFRA, 6, u"# 12 BIS", u"12 BIS", u"#"},
      {Country::kITA, 12, u"12,5", u"12,5", u""},
  };
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(HouseNumberGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    // The start function writes to two places: the value takes number and marker, the result set
    // the lists of further parts.
    GrammarResultSet results(a, s);
    HouseNumberValue value(a, s);
    // Fatal here: the value's texts say nothing after a failed build, and the remaining rows are
    // skipped.
    ASSERT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(D_NR), c.rule) << Narrow(c.text);
    // Text1 holds the number without its sign, and Text2 the sign or marker word, empty when the
    // text has none.
    EXPECT_EQ(Units(value.Text1()), c.number) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.marker) << Narrow(c.text);
    EXPECT_EQ(value.Attribute & 1, 0) << "not the default build: " << Narrow(c.text);
    // An exact comparison: rule 12 must set 8 and no other bit, and the other rules must leave the
    // field at 0.
    EXPECT_EQ(value.ExtraAttribute, c.rule == 12 ? 8 : 0) << Narrow(c.text);
  }
}

// Rule 3 reports two things at once: the number stays in the value and the tail goes to the
// sub-building list.
TEST(HouseNumberRulesTest, NumberWithSubBuildingHandsTheTailOver) {
  ParserOnRegion p(Country::kFIN);
  p.SetList(HouseNumberGrammar, {3});
  TextSegment s = p.AddText(u"12 3");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  ASSERT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(value.HintMask, D_NR | D_SBLDG);
  EXPECT_EQ(Units(value.Text1()), u"12");
  // Fatal, because the next lines index entry 0.
  ASSERT_EQ(results.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"3");
  // The level is the top bit alone, not a small number such as 1 or 2, so code that orders units
  // by level must expect it.
  EXPECT_EQ(results.SubBuildingList[0].Level, 0x80000000u);

  // A full sub-building list takes no more; the build still succeeds.
  for (int i = 0; i < 5; ++i) results.AddValue(results.SubBuildingList, s);
  // One entry from the build plus five added here makes six, the point at which the list is full.
  ASSERT_EQ(results.SubBuildingList.Count(), 6u);
  // A second value, so that the number checked below cannot be left over from the first build.
  HouseNumberValue again(a, s);
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, again, nullptr, &results));
  EXPECT_EQ(Units(again.Text1()), u"12");
  // The tail "3" is dropped without an error: a full list does not make the build fail.
  EXPECT_EQ(results.SubBuildingList.Count(), 6u);
}

}  // namespace
}  // namespace QV
