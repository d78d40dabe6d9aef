// The sub-building rules 1 to 13 run one at a time on real tokens of the
// shipped lexicon (APT, UNIT, FLAT, FLOOR are marker words), and their
// builds through the grammar's start function.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

using keywordtest::Narrow;

// Gives the built-in rule by its id, both for reading its pass and for calling its recogniser
// directly, without a rule list.
const GrammarRule& Rule(std::int32_t id) {
  return rulelisttest::BuiltInRule(SubBuildingGrammar, id);
}

// One recognition row for ExpectCases. The build test declares a wider row of its own, as it
// compares fields and not scores.
struct RuleCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // 0: refused
};

// The score of `segment` under only `rule` listed, with the pass flags the
// rule needs to run under its plain id; 0 when refused.
std::int32_t ScoreOf(ParserOnRegion& p, std::int32_t rule, TextSegment s) {
  // The list is set on each call, so a test can score several segments or rules on one parser
  // without an earlier choice leaking in.
  p.SetList(SubBuildingGrammar, {rule});
  if (!s.MatchSubGrammar8(Rule(rule).passMode, true)) return 0;
  // Other hint bits may be set beside the sub-building bit, so the mask is not compared whole.
  EXPECT_EQ(s.GetHintMask() & D_SBLDG, static_cast<ElementHintMask>(D_SBLDG));
  return s.GetScore();
}

// Runs each row on a parser of its own, since the country belongs to the parser. A segment that
// must start in the middle of a text, or span two parts, cannot be written as a row and is passed
// to ScoreOf directly.
void ExpectCases(std::initializer_list<RuleCase> cases) {
  for (const RuleCase& c : cases) {
    ParserOnRegion p(c.country);
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(ScoreOf(p, c.rule, s), c.score) << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// Rules 2 and 3 differ from the others in the last number of their records. They are also the two
// that read markers with no number at all.
TEST(SubBuildingRulesTest, RecordsOfTheRules) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{1, 1, 17, 1, 3, 1},      {2, 1, kAny, 1, kAny, 2}, {3, 1, kAny, 1, kAny, 2},
       {4, 3, kAny, 1, kAny, 1}, {5, 3, kAny, 1, 3, 1},    {6, 1, kAny, 1, 3, 1},
       {7, 4, kAny, 2, kAny, 1}, {8, 2, 20, 1, 3, 1},      {9, 3, kAny, 2, 6, 1},
       {10, 1, 17, 1, 3, 1},     {11, 4, kAny, 3, kAny, 1}, {12, 1, 17, 1, 3, 1},
       {13, 4, kAny, 2, kAny, 1}});
}

TEST(SubBuildingRulesTest, DesignatorsWithNumbers) {
  // The rules divide similar texts between them. Rule 1 needs two numbers, so "APT 12" falls to
  // rule 4, which in turn refuses "APT 12 14" inside one part. Rule 6 takes a number with a
  // letter, joined or hyphenated: "2B" and "2-B" pass, "2 B" fails on its blank and "12345B" on
  // its length. A comma between two numbers refuses both rule 1 and rule 10.
  ExpectCases({
      {Country::kDEU, 1, u"APT 12-15", 100},
      {Country::kDEU, 1, u"APT 12 15", 100},
      {Country::kDEU, 1, u"APT 12, 15", 0},
      {Country::kDEU, 1, u"APT 12", 0},
      {Country::kDEU, 1, u"12-15", 0},
      {Country::kGBR, 4, u"APT 12", 100},
      {Country::kGBR, 4, u"FLAT # 3", 100},
      {Country::kGBR, 4, u"APT 12 14", 0},  // two numbers inside a longer part
      {Country::kGBR, 4, u"APT 12A", 0},
      {Country::kGBR, 4, u"APT A", 0},
      {Country::kGBR, 4, u"APT", 0},
      {Country::kGBR, 6, u"APT 2B", 90},
      {Country::kGBR, 6, u"APT 2-B", 90},
      {Country::kGBR, 6, u"APT 2 B", 0},     // a blank inside the code
      {Country::kGBR, 6, u"APT 12345B", 0},  // more than four characters
      {Country::kGBR, 6, u"APT 2", 0},
      {Country::kMYS, 10, u"UNIT 3.12", 100},
      {Country::kMYS, 10, u"UNIT 3 12", 100},  // nothing of the part follows
      {Country::kMYS, 10, u"UNIT 3,12", 0},
      {Country::kSGP, 12, u"UNIT 12-34", 100},
      {Country::kSGP, 12, u"UNIT 12 34A", 100},
      {Country::kSGP, 12, u"UNIT 12", 0},
      {Country::kFRA, 13, u"CP 12", 90},
      {Country::kFRA, 13, u"CP 12B", 90},
      {Country::kFRA, 13, u"CP AB", 0},  // letters only
      {Country::kFRA, 13, u"CP", 0},
  });
}

TEST(SubBuildingRulesTest, MarkersAloneAndStoreys) {
  // Markers without a number score only 60: rule 2 takes exactly one and rule 3 takes two. Rule 5
  // accepts a plain or Roman number before FLOOR, while rule 7 wants an ordinal there. Rule 11
  // needs a floor ordinal, a marker and a number, so "2º APT" and "2º APT A" fail; the floor word
  // in front may be left out.
  ExpectCases({
      {Country::kDEU, 2, u"APT", 60},
      {Country::kDEU, 2, u"APT 12", 0},
      {Country::kDEU, 2, u"MAIN", 0},
      {Country::kDNK, 3, u"APT UNIT", 60},
      {Country::kDNK, 3, u"APT", 0},
      {Country::kDNK, 3, u"APT 12", 0},
      {Country::kGBR, 5, u"3 FLOOR", 100},
      {Country::kGBR, 5, u"IV FLOOR", 100},  // a Roman numeral
      {Country::kGBR, 5, u"3A FLOOR", 0},
      {Country::kGBR, 5, u"FLOOR", 0},
      {Country::kGBR, 7, u"2ND FLOOR", 100},
      {Country::kGBR, 7, u"2 FLOOR", 0},    // a bare number needs a number before it
      {Country::kGBR, 7, u"FLOOR", 0},
      {Country::kESP, 8, u"2\u00BA IZQUIERDA", 100},
      {Country::kESP, 8, u"2\u00BA PISO", 0},
      {Country::kITA, 9, u"2ND FLOOR 12", 100},
      {Country::kITA, 9, u"2ND FLOOR 12A", 0},
      {Country::kITA, 9, u"FLOOR 12", 0},
      {Country::kBRA, 11, u"PISO 2\u00BA APT 301", 100},
      {Country::kBRA, 11, u"2\u00BA APT 301", 100},
      {Country::kBRA, 11, u"2\u00AA APT # 301", 100},
      {Country::kBRA, 11, u"2-\u00BA APT 301", 0},  // a hyphen after the floor number
      {Country::kBRA, 11, u"2\u00BA APT", 0},
      {Country::kBRA, 11, u"2\u00BA APT A", 0},
  });
}

TEST(SubBuildingRulesTest, BareNumberBeforeMarkerAfterAnotherNumber) {
  ParserOnRegion p(Country::kGBR);
  TextSegment whole = p.AddText(u"5 2 FLOOR");
  // Start 1 and count 2 select "2 FLOOR" with "5" ahead of it. The number in front makes rule 7
  // accept a bare 2, which it refuses when the text is "2 FLOOR" alone.
  EXPECT_EQ(ScoreOf(p, 7, TextSegment::ConstructSub(whole, 1, 2)), 100);
  // A second parser keeps the first text out of the way, so the unit ahead of "2 FLOOR" is surely
  // the word "A" and not a number.
  ParserOnRegion q(Country::kGBR);
  TextSegment word = q.AddText(u"A 2 FLOOR");
  EXPECT_EQ(ScoreOf(q, 7, TextSegment::ConstructSub(word, 1, 2)), 0);
}

TEST(SubBuildingRulesTest, TwoNumbersAfterAMarkerWhenTheyAreAPartOfTheirOwn) {
  ParserOnRegion p(Country::kGBR);
  p.AddText(u"APT");
  // Each AddText call makes a part of its own. In the table above "APT 12 14" is one part and rule
  // 4 refuses it; here the two numbers fill a part by themselves and the rule accepts them.
  p.AddText(u"12 14");
  Tokenizer& t = p.parser->GetTokenizer();
  // The segment is built over all units of the tokenizer, because the segments returned by the two
  // calls would each cover only their own part.
  const TextSegment both = TextSegment::ConstructFromRange(TokenRange::ConstructWhole(t));
  EXPECT_EQ(ScoreOf(p, 4, both), 100);
}

TEST(SubBuildingRulesTest, WeightsOfRuleNine) {
  for (const auto& [country, weight] : {std::pair{Country::kGBR, 2}, std::pair{Country::kITA, 1}}) {
    ParserOnRegion p(country);
    TextSegment s = p.AddText(u"2ND FLOOR 12");
    // The recogniser is called directly because the weight is what matters here. The same text
    // weighs 2 for Great Britain and 1 for Italy.
    ASSERT_TRUE(Rule(9).recognize(s, nullptr, *p.parser, p.State(), 1));
    EXPECT_EQ(s.GetWeight(), weight) << country;
  }
}

TEST(SubBuildingRulesTest, ItalianInteriorWordsAreNoStoreyMarkers) {
  // INT and INTERNO read as the marker word APT here.
  const auto marker = keywordtest::RealEntry(u"APT", Country::kITA);
  // Both words borrow the entry of APT, so they have the same word classes as a real marker. A
  // refusal can then only come from their spelling.
  keywordtest::Aliases()["INT"] = marker;
  keywordtest::Aliases()["INTERNO"] = marker;
  for (const std::int32_t country : {Country::kITA, Country::kGBR}) {
    for (const std::u16string text : {u"3 INT", u"3 INTERNO", u"3 APT"}) {
      keywordtest::TokenText t(country);
      t.Add(text);
      GeneralParser parser(nullptr);
      // The parser is made apart from the token text and does not take over its country, so the
      // country has to be set on both.
      parser.SetCountryIndex(country);
      TextSegment s = t.Whole();
      GrammarRunState state{};
      // Only Italy refuses, and only the two interior words. "3 APT" for Italy and all three texts
      // for Great Britain must still pass, which shows that the rule itself is working.
      const bool refused = country == Country::kITA && text != u"3 APT";
      EXPECT_EQ(Rule(5).recognize(s, nullptr, parser, state, 1), !refused)
          << Narrow(text) << " in " << country;
    }
  }
  // The alias table outlives this test, so leaving the entries in would make later tests read INT
  // and INTERNO as APT. The loop uses only non-fatal checks, so a failed one does not skip this
  // line.
  keywordtest::Aliases().clear();
}

// The value each rule's build gives, and the pending values it hands on.
TEST(SubBuildingRulesTest, BuildsFillTheValue) {
  // Rule 1 decides whether two numbers are a range. "12-15" stays together in the number field,
  // but "15-12" runs downwards and "12-80" spans 68, so both are split: the first number stays,
  // the second becomes pending and the separator goes to the extra field. "12 / 14" is split at
  // its slash. The attribute 0x1000 moves with the split, from the value to the pending number.
  struct Case {
    std::int32_t country, rule;
    std::u16string text, qualifier, number, descriptor, marker, extra;
    std::uint32_t level;
    std::int32_t attribute, kind;
    std::u16string pending;  // match text of the one pending value, if any
    std::int32_t pendingAttribute;
  } cases[] = {
      {Country::kDEU, 1, u"APT 12-15", u"", u"12-15", u"APT", u"", u"", 0, 0x1000, 0, u"", 0},
      {Country::kDEU, 1, u"APT 15-12", u"", u"15", u"APT", u"", u"-", 0, 0, 0, u"12", 0x1000},
      {Country::kDEU, 1, u"APT 12-80", u"", u"12", u"APT", u"", u"-", 0, 0, 0, u"80", 0x1000},
      {Country::kDEU, 1, u"APT 12 / 14", u"", u"12", u"APT", u"", u"/", 0, 0, 0, u"14", 0x1000},
      {Country::kDEU, 2, u"APT", u"", u"", u"", u"APT", u"", 0, 0, 0, u"", 0},
      {Country::kDNK, 3, u"APT UNIT", u"", u"", u"", u"APT", u"", 0, 0, 0, u"UNIT", 0},
      {Country::kGBR, 4, u"APT 12", u"", u"12", u"", u"APT", u"", 0, 0x1000, 0, u"", 0},
      {Country::kGBR, 4, u"APT -5", u"", u"-5", u"", u"APT", u"", 0, 0x1000, 0, u"", 0},
      {Country::kGBR, 4, u"FLAT # 3", u"", u"# 3", u"", u"FLAT", u"", 0, 0x1000, 0, u"", 0},
      {Country::kGBR, 5, u"3 FLOOR", u"", u"3", u"", u"FLOOR", u"", 0, 0, 0x10, u"", 0},
      {Country::kGBR, 6, u"APT 2B", u"", u"2B", u"APT", u"", u"", 0x80000000u, 0x1000, 0, u"", 0},
      {Country::kGBR, 7, u"2ND FLOOR", u"", u"2ND", u"", u"FLOOR", u"", 0, 0, 0x10, u"", 0},
      {Country::kESP, 8, u"2\u00BA IZQUIERDA", u"IZQUIERDA", u"2\u00BA", u"", u"", u"", 0, 0,
       0x10, u"", 0},
      {Country::kITA, 9, u"2ND FLOOR 12", u"2ND", u"12", u"", u"FLOOR", u"", 0, 0x1000, 0, u"",
       0},
      {Country::kMYS, 10, u"UNIT 3.12", u"", u"3.12", u"UNIT", u"", u"", 0, 0x1000, 0, u"", 0},
      {Country::kBRA, 11, u"PISO 2\u00BA APT 301", u"", u"301", u"", u"APT", u"", 0, 0x1000, 0,
       u"2\u00BA", 0},
      {Country::kBRA, 11, u"2\u00BA APT 301", u"", u"301", u"", u"APT", u"", 0, 0x1000, 0,
       u"2\u00BA", 0},
      {Country::kSGP, 12, u"UNIT 12 34A", u"", u"12", u"UNIT", u"", u"", 0, 0, 0, u"34A",
       0x1000},
      {Country::kFRA, 13, u"CP 12", u"", u"12", u"CP", u"", u"", 0x8000, 0x1000, 0, u"", 0},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    ParserOnRegion p(c.country);
    // Only the rule under test is listed, so the start function cannot build the text with a
    // neighbouring rule. The rule id checked below confirms it.
    p.SetList(SubBuildingGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    SubBuildingValue value(a, s);
    // The fields mean nothing if the start fails, so the test ends here in that case.
    ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results)) << label;
    EXPECT_EQ(value.GetRuleId(D_SBLDG), c.rule) << label;
    EXPECT_EQ(Units(value.Text1()), c.qualifier) << label;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    EXPECT_EQ(Units(value.Text4()), c.marker) << label;
    EXPECT_EQ(Units(value.Text5()), c.extra) << label;
    // The level is compared with all its bits: rule 6 sets just the top one and rule 13 sets
    // 0x8000, while the other rows expect 0.
    EXPECT_EQ(value.Level, c.level) << label;
    EXPECT_EQ(value.Attribute, c.attribute) << label;
    EXPECT_EQ(value.ExtraAttribute, c.kind) << label;
    if (c.pending.empty()) {
      EXPECT_EQ(results.SubBuildingList.Count(), 0u) << label;
      continue;
    }
    // A missing pending value must end the test here, before element 0 is read.
    ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
    EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.pending) << label;
    // The pending values of these rules carry only the top bit and no level of their own, unlike
    // the Spanish doors, which get 2, 4 or 0x100.
    EXPECT_EQ(results.SubBuildingList[0].Level, 0x80000000u) << label;
    // A pending number such as the "12" of "APT 15-12" has 0x1000, but a pending marker like UNIT
    // or a floor like "2º" has 0.
    EXPECT_EQ(results.SubBuildingList[0].Attribute, c.pendingAttribute) << label;
  }
}

TEST(SubBuildingRulesTest, AFullPendingListTakesNoMoreAndTheBuildStillSucceeds) {
  ParserOnRegion p(Country::kDEU);
  p.SetList(SubBuildingGrammar, {1});
  // The falling pair forces rule 1 to split, so the build needs room for a pending "12".
  TextSegment s = p.AddText(u"APT 15-12");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  // Six values are as many as the list holds, so the build finds no place for its own.
  for (int i = 0; i < 6; ++i) results.AddValue(results.SubBuildingList, s);
  SubBuildingValue value(a, s);
  // The start reports success although the second number could not be handed on, so a caller
  // cannot tell from the result alone that the list was full.
  ASSERT_TRUE(StartSubGrammar8(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text2()), u"15");
  EXPECT_EQ(results.SubBuildingList.Count(), 6u);
}

}  // namespace
}  // namespace QV
