// The storey rules 31, 33, 36, 46, 52 and 55 of the sub-building grammar,
// on real tokens of the shipped lexicon (PISO is a floor word of ESP).
#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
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

// Rule 34 is checked here too, although its id falls outside the storey rules named above. The
// second half tests the dictionary the rules depend on: a floor word must carry the sub-building
// class and the value 0x400, the same number the Spanish ordinal floors get as their level.
TEST(StoreySubBuildingRulesTest, RecordsAndFloorWords) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{31, 2, kAny, 2, 3, 1}, {33, 2, kAny, 2, 3, 1}, {36, 4, kAny, 2, kAny, 1},
       {46, 4, kAny, 1, kAny, 1}, {52, 4, kAny, 2, 3, 1}, {55, 1, 10, 1, 2, 1},
       {34, 2, kAny, 2, 8, 1}});
  const struct {
    std::int32_t country;
    std::u16string word;
  } words[] = {{Country::kESP, u"PISO"}, {Country::kBRA, u"PISO"}, {Country::kBRA, u"ANDAR"}};
  for (const auto& w : words) {
    // The first member of the pair is the entry id that the value lookup takes, and the second is
    // the mask of word classes.
    const auto entry = keywordtest::RealEntry(w.word, w.country);
    EXPECT_NE(entry.second & WORD_SUB_BUILDING, 0u) << Narrow(w.word);
    EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry.first), WORD_SUB_BUILDING),
              0x400u)
        << Narrow(w.word);
  }
}

// The score of the segment under only `rule` listed, in pass `pass`; 0
// when refused.
std::int32_t ScoreOf(ParserOnRegion& p, std::int32_t rule, TextSegment s, std::uint32_t pass) {
  p.SetList(SubBuildingGrammar, {rule});
  // Returning 0 before the score is read keeps a refusal apart from a match, since the accepted
  // rows all expect 80 or 100.
  if (!s.MatchSubGrammar8(pass, true)) return 0;
  // These checks are EXPECT and not ASSERT because a fatal gtest assertion can only be used in a
  // function that returns void.
  EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_SBLDG));
  EXPECT_EQ(s.GetWeight(), 1);
  return s.GetScore();
}

TEST(StoreySubBuildingRulesTest, Recognition) {
  // Order and length move the score as well as the verdict. Rule 31 gives 80 to "PISO 3 º" and to
  // the number alone, but 100 when PISO follows. Rule 55 gives a lone "I" 80 and the longer "IV"
  // 100. Rule 33 takes one letter after the ordinal, so "3º D" passes and "3º DT" does not.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::uint32_t pass;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kESP, 31, u"PISO 3 \u00BA", 1, 80},
      {Country::kESP, 31, u"3 \u00BA", 1, 80},
      {Country::kESP, 31, u"3 \u00BA PISO", 1, 100},
      {Country::kESP, 31, u"3-\u00BA", 1, 0},
      {Country::kESP, 31, u"3 A", 1, 0},
      {Country::kPRT, 33, u"3\u00BA D", 1, 100},
      {Country::kPRT, 33, u"3\u00BA", 1, 100},  // a whole input part
      {Country::kPRT, 33, u"3\u00BA DT", 1, 0},
      {Country::kBRA, 34, u"ANDAR 2 \u00BA", 1, 100},
      {Country::kBRA, 34, u"2\u00BA ANDAR", 1, 100},
      {Country::kBRA, 34, u"2 A \u00BA ANDAR", 1, 100},
      {Country::kBRA, 34, u"2\u00BA, ANDAR", 1, 0},  // a comma before the floor word
      {Country::kBRA, 34, u"2 \u00BA ANDAR 5", 1, 0},
      {Country::kGBR, 36, u"2ND FLOOR", 1, 100},
      {Country::kGBR, 36, u"2ND", 1, 0},
      {Country::kGBR, 46, u"3 FLOOR", 1, 100},
      {Country::kGBR, 46, u"# 3 FLOOR", 1, 100},
      {Country::kGBR, 46, u"3 4 FLOOR", 1, 0},
      {Country::kHUN, 52, u"EM 3", 1, 100},
      {Country::kHUN, 52, u"EM A", 1, 0},
      {Country::kHUN, 55, u"I", 1, 80},
      {Country::kHUN, 55, u"IV", 1, 100},
      {Country::kHUN, 55, u"III 4", 1, 100},
      {Country::kHUN, 55, u"Iv", 1, 100},
      {Country::kHRV, 55, u"Iv", 1, 0},  // mixed case outside Hungary
      {Country::kHRV, 55, u"ABC", 1, 0},
  };
  for (const auto& c : cases) {
    // The country is set when the parser is built, so each row needs a new one. The same "Iv"
    // passes for Hungary and fails for Croatia.
    ParserOnRegion p(c.country);
    const std::int32_t got = ScoreOf(p, c.rule, p.AddText(c.text), c.pass);
    EXPECT_EQ(got, c.score) << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

TEST(StoreySubBuildingRulesTest, PassTwoScores) {
  ParserOnRegion p(Country::kESP);
  TextSegment s = p.AddText(u"PISO 3 \u00BA");
  const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, 31);
  // The last argument is the pass. In pass 1 this text scores 80 in the table above, and in pass 2
  // it scores half of that, 40.
  ASSERT_TRUE(r.recognize(s, nullptr, *p.parser, p.State(), 2));
  EXPECT_EQ(s.GetScore(), 40);
}

TEST(StoreySubBuildingRulesTest, Builds) {
  // The same words land in different fields depending on rule and order. Rule 31 puts PISO in the
  // descriptor when it comes first and in the qualifier when it comes last. Rule 34 puts ANDAR in
  // the marker either way and joins "2 º" to "2º", while rule 31 keeps the blank in "3 º". The
  // ordinal of rules 33 and 36 goes to the qualifier, but the plain number of rule 46 goes to the
  // number field.
  const struct {
    std::int32_t country, rule;
    std::u16string text, qualifier, number, descriptor, marker;
    std::uint32_t level;
    std::int32_t kind;
  } cases[] = {
      {Country::kESP, 31, u"PISO 3 \u00BA", u"", u"3 \u00BA", u"PISO", u"", 0, 16},
      {Country::kESP, 31, u"3 \u00BA PISO", u"PISO", u"3 \u00BA", u"", u"", 0, 16},
      {Country::kPRT, 33, u"3\u00BA D", u"3\u00BA", u"", u"", u"D", 0, 0x10},
      {Country::kBRA, 34, u"ANDAR 2 \u00BA", u"", u"2\u00BA", u"", u"ANDAR", 0, 16},
      {Country::kBRA, 34, u"2 \u00BA ANDAR", u"", u"2\u00BA", u"", u"ANDAR", 0, 16},
      {Country::kGBR, 36, u"2ND FLOOR", u"2ND", u"", u"", u"FLOOR", 0, 0x10},
      {Country::kGBR, 46, u"# 3 FLOOR", u"", u"# 3", u"", u"FLOOR", 0, 0x10},
      {Country::kHUN, 52, u"EM 3", u"", u"3", u"EM", u"", 1, 0},
      {Country::kHUN, 55, u"III 4", u"", u"III 4", u"", u"", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(c.country, {c.rule}, c.text);
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    EXPECT_EQ(value.GetRuleId(D_SBLDG), c.rule) << label;
    EXPECT_EQ(Units(value.Text1()), c.qualifier) << label;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    // The level is compared whole here, so a stray top bit would fail the row. Only rule 52 sets a
    // level in this table.
    EXPECT_EQ(value.Level, c.level) << label;
    EXPECT_EQ(value.ExtraAttribute, c.kind) << label;
  }
}

// The Hungarian storey and door after the house number of the same line.
TEST(StoreySubBuildingRulesTest, HungarianStoreyAndDoor) {
  ParserOnRegion p(Country::kHUN);
  p.SetList(SubBuildingGrammar, {52});
  TextSegment line = p.AddText(u"12 2 EM 5");
  // Start 1 and count 3 select "2 EM 5" and leave "12" standing just ahead of the segment, where
  // the rule can look at it.
  TextSegment s = TextSegment::ConstructSub(line, 1, 3);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  EXPECT_EQ(ScoreOf(p, 52, s, 1), 100);
  GrammarResultSet results(a, s);
  SubBuildingValue value(a, s);
  ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text2()), u"2");
  // The storey takes level 1 and the pending door level 2, the same pair the Spanish rules 360 and
  // 361 give.
  EXPECT_EQ(value.Level, 1u);
  ASSERT_EQ(results.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"5");
  EXPECT_EQ(results.SubBuildingList[0].Level, 2u);

  // The three selected units are the same as before, but a word stands ahead of them instead of a
  // number. The refusal shows that rule 52 judges "2 EM 5" by what precedes the segment.
  TextSegment street = p.AddText(u"UTCA 2 EM 5");
  EXPECT_EQ(ScoreOf(p, 52, TextSegment::ConstructSub(street, 1, 3), 1), 0);
}

}  // namespace
}  // namespace QV
