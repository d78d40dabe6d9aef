/*
 * Runs the built-in delivery-service rules one at a time over short address texts and compares
 * what they mark and what they build. A RuleRun holds a parser for one country and one text; its
 * Recognize keeps the marks a rule leaves on a working segment, and its Build fills a value and,
 * if given one, a result set. Rules that parse part of their text through another grammar find
 * only the two rules registered there, which keeps results independent of the full rule lists.
 * Tables of cases drive the checks, with rejected texts placed next to accepted ones to show where
 * a rule's limits lie.
 */
#include <gtest/gtest.h>

#include <string>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::Units;
using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

const GrammarRule& DeliveryRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(DeliveryServiceGrammar, id);
}

std::string Ascii(const UniString& s) { return Narrow(Units(s)); }

// A parser of the country over one input text. Nested runs find one street
// rule (the text "MAIN STREET") and the delivery-service rule 601.
struct RuleRun {
  // `before` (when given) is an input piece of its own ahead of the text.
  RuleRun(std::int32_t country, const std::u16string& text, const std::u16string& before = u"")
      : p(rules, country) {
    // A text counts as a street here only if it is this one. That is why "PO BOX 12 MAIN" fails
    // rule 519 while "PO BOX 12 MAIN STREET" passes.
    rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"MAIN STREET", D_ST, 100));
    // Forwards to the real rule 601, so a nested delivery service gets genuine marks and not fixed
    // ones. Rule 620 takes its weight of 1 from here.
    rules.Add(DeliveryServiceGrammar, 601,
              [](TextSegment& s, GeneralParser& parser, GrammarRunState& state,
                 std::uint32_t pass) {
                return DeliveryRule(601).recognize(s, nullptr, parser, state, pass);
              });
    // The lists name what nested runs may try. The rule under test is called directly by its id
    // and does not have to be listed.
    p.SetList(StreetGrammar, {1});
    p.SetList(DeliveryServiceGrammar, {601});
    // Must come before the main text, so that the text is no longer the first input piece; rule
    // 740 accepts or rejects on that difference.
    if (!before.empty()) p.AddText(before);
    segment = p.AddText(text);
  }
  // Works on a local segment, so the marks end up in hints, weight and score while the member
  // segment stays as AddText returned it for Build. The marks are stored on rejection too, which
  // lets a test check that a refused text carries no hints.
  bool Recognize(std::int32_t id, std::uint32_t pass) {
    TextSegment s(segment);
    const bool accepted = DeliveryRule(id).recognize(s, nullptr, *p.parser, p.State(), pass);
    hints = s.GetHintMask(), weight = s.GetWeight(), score = s.GetScore();
    return accepted;
  }
  // Needs no earlier Recognize on the same run. With null results a rule can still write its texts
  // into value, but there is no list to take streets or further delivery words.
  bool Build(std::int32_t id, DeliveryServiceValue& value, GrammarResultSet* results) {
    TextSegment s(segment);
    return DeliveryRule(id).build(s, value, nullptr, results, nullptr, *p.parser, p.State());
  }
  // Declared ahead of p because p's constructor takes it, and members are initialised in
  // declaration order.
  SyntheticRules rules;
  ParserOnRegion p;
  TextSegment segment;
  ElementHintMask hints = 0;
  std::int32_t weight = 0, score = 0;
};

// The first number of a row is the rule id, and the rest must match that rule's built-in record. A
// change to a record has to be made here as well.
TEST(DeliveryServiceRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      DeliveryServiceGrammar,
      {{1, 3, kAny, 1, kAny, 1},    {2, 1, kAny, 1, kAny, 1},    {3, 1, kAny, 1, kAny, 1},
       {4, 6, kAny, 4, kAny, 1},    {7, 1, kAny, 1, kAny, 1},    {9, 4, kAny, 3, kAny, 1},
       {10, 1, kAny, 1, kAny, 1},   {11, 1, kAny, 1, kAny, 1},   {12, 1, kAny, 1, kAny, 1},
       {13, 1, kAny, 1, kAny, 1},   {15, 3, kAny, 3, kAny, 1},   {19, 4, kAny, 3, kAny, 1},
       {20, 3, kAny, 2, kAny, 1},   {22, 5, kAny, 2, kAny, 1},   {23, 5, kAny, 2, kAny, 1},
       {500, 1, kAny, 1, kAny, 1},  {505, 6, kAny, 3, kAny, 1},  {510, 6, kAny, 3, kAny, 1},
       {516, 8, kAny, 4, kAny, 1},  {519, 6, kAny, 4, kAny, 1},  {520, 10, kAny, 5, kAny, 1},
       {521, 8, kAny, 4, kAny, 1},  {552, 8, kAny, 4, kAny, 2},  {601, 3, kAny, 2, kAny, 1},
       {606, 1, kAny, 1, kAny, 1},  {620, 5, kAny, 2, kAny, 1},  {701, 3, kAny, 2, kAny, 1},
       {740, 3, kAny, 1, kAny, 1}});
}

// What a rule accepts, how it marks the range in pass 1 and what its build
// writes: type (list 1), number (list 5), leading text (list 7), level flags.
struct BoxCase {
  std::int32_t rule;
  std::int32_t country;
  std::u16string text;
  bool accepted;
  // Rejected rows stop at accepted. The defaults from here on only fill the row and are not
  // compared for them.
  std::int32_t score = 0, weight = 0;
  const char* type = "";
  const char* number = "";
  const char* leading = "";
  std::uint32_t level = 0;
};

// Recognizes each row in pass 1 and then builds without a result set, so this helper suits rules
// whose outcome is fully held in the value.
void CheckBoxCases(std::initializer_list<BoxCase> cases) {
  for (const BoxCase& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    RuleRun run(c.country, c.text);
    // An ASSERT in a void helper returns from the helper, so a wrong accept or reject also skips
    // the rows after it. The EXPECT checks below let the table go on.
    ASSERT_EQ(run.Recognize(c.rule, 1), c.accepted) << label;
    if (!c.accepted) {
      EXPECT_EQ(run.hints, 0u) << label;
      continue;
    }
    // Tests the D_DS bit alone and ignores other hint bits; PiecesHandedOn compares the whole
    // mask.
    EXPECT_EQ(run.hints & D_DS, static_cast<ElementHintMask>(D_DS)) << label;
    EXPECT_EQ(run.score, c.score) << label;
    EXPECT_EQ(run.weight, c.weight) << label;
    DeliveryServiceValue value(run.p.parser->GetAllocator(), run.segment);
    EXPECT_TRUE(run.Build(c.rule, value, nullptr)) << label;
    EXPECT_EQ(Ascii(value.Text4()), c.type) << label;
    EXPECT_EQ(Ascii(value.Text5()), c.number) << label;
    // The index counts from zero, so 6 reaches list 7.
    EXPECT_EQ(Ascii(value.Text(6)), c.leading) << label;
    EXPECT_EQ(value.Level, c.level) << label;
  }
}

TEST(DeliveryServiceRulesTest, BoxPhraseAndNumber) {
  // The number text keeps a hash sign and its space, as in "# 12". Level 65 is 0x41: bit 0x40
  // comes with PO BOX, while CP gives 0x10000 and RD 0x200000, each joined with the same low bit
  // 1. Rule 500, which takes no number, leaves the level at 0.
  CheckBoxCases({
      // The post-box rule of most countries leaves the weight as it was.
      {1, Country::kGBR, u"PO BOX 123", true, 90, 0, "PO BOX", "123", "", 65},
      {1, Country::kGBR, u"PO BOX # 12", true, 90, 0, "PO BOX", "# 12", "", 65},
      {1, Country::kFRA, u"CP 12", true, 90, 0, "CP", "12", "", 0x10001},
      {1, Country::kGBR, u"PO BOX", false},
      {1, Country::kGBR, u"PO BOX 12 A", false},
      {1, Country::kGBR, u"MAIN STREET 12", false},
      {601, Country::kAUS, u"PO BOX 12", true, 90, 1, "PO BOX", "12", "", 65},
      {601, Country::kAUS, u"LOCKED BAG # 3", true, 90, 1, "LOCKED BAG", "# 3", "", 65},
      {701, Country::kNZL, u"RD 5", true, 90, 1, "RD", "5", "", 0x200001},
      {701, Country::kNZL, u"PO BOX 5", true, 90, 1, "PO BOX", "5", "", 65},
      // The number before the phrase.
      {20, Country::kAUS, u"12 PO BOX", true, 90, 1, "PO BOX", "12", "", 65},
      {20, Country::kAUS, u"# 12 PO BOX", true, 90, 1, "PO BOX", "# 12", "", 65},
      {20, Country::kAUS, u"PO BOX 12", false},
      // The phrase alone.
      {500, Country::kCAN, u"PO BOX", true, 100, 1, "PO BOX", "", "", 0},
      {500, Country::kCAN, u"PO BOX 12", false},
  });
}

TEST(DeliveryServiceRulesTest, CountryNumberForms) {
  // Joiners and markers stay inside the number text, so "12 Y 34" and "NR 12" come back whole.
  // Spacing decides between near forms: rule 12 wants "A 123" as two parts, while rule 606 wants
  // "A12" in one and refuses "A 12". Rule 10 accepts 10012 but not the four-digit 1001, and it
  // builds a number with an empty type.
  CheckBoxCases({
      {4, Country::kBRA, u"PO BOX 12 KM 5", true, 100, 1, "PO BOX", "12 KM 5", "", 65},
      {4, Country::kBRA, u"PO BOX 12 KM 5 A", false},
      {4, Country::kBRA, u"PO BOX 12 MI 5", false},
      // Two numbers joined by one hyphen or by Y; the lexicon value of the
      // phrase goes into the level flags.
      {7, Country::kMEX, u"PO BOX 12-34", true, 100, 1, "PO BOX", "12-34", "", 0xC0},
      {7, Country::kMEX, u"PO BOX 12 Y 34", true, 100, 1, "PO BOX", "12 Y 34", "", 0xC0},
      {7, Country::kMEX, u"PO BOX 12", false},
      {7, Country::kMEX, u"PO BOX 12--34", false},
      {9, Country::kMEX, u"PO BOX 12-B", true, 100, 1, "PO BOX", "12-B", "", 0},
      {9, Country::kMEX, u"PO BOX 12-BC", false},
      {9, Country::kMEX, u"PO BOX 12-3", false},
      {19, Country::kMYS, u"PO BOX A-12 X", true, 100, 1, "PO BOX", "A-12 X", "", 0},
      {19, Country::kMYS, u"PO BOX A 12", false},
      {12, Country::kZAF, u"PO BOX A 123", true, 100, 1, "PO BOX", "A 123", "", 0},
      {12, Country::kZAF, u"PO BOX 123", false},
      {15, Country::kCHE, u"PO BOX NR 12", true, 100, 1, "PO BOX", "NR 12", "", 0},
      {15, Country::kCHE, u"PO BOX 12", false},
      {606, Country::kAUS, u"PO BOX A12", true, 100, 1, "PO BOX", "A12", "", 0xC0},
      {606, Country::kAUS, u"PO BOX A 12", false},
      {11, Country::kBGD, u"PO BOX SOUTH", true, 100, 1, "PO BOX", "SOUTH", "", 0xC0},
      {11, Country::kBGD, u"PO BOX 12", false},
      // Five digits or more, alone.
      {10, Country::kDEU, u"10012", true, 100, 2, "", "10012", "", 2},
      {10, Country::kDEU, u"1001", false},
      {10, Country::kDEU, u"PO BOX 10012", false},  // the phrase lacks the long-number bit
  });
}

TEST(DeliveryServiceRulesTest, WordsBeforeOrAfterTheBox) {
  // The leading column also holds the word after the box for rule 3, as with SENTRUM. Rules 22 and
  // 23 put the words before the box into the type instead, giving "01 PO BOX". Rule 22 also closes
  // the gap after the hash, so "# 12" becomes "#12", unlike rule 2, which keeps the space.
  CheckBoxCases({
      // The phrase ends at the first token that can end one: "PO" of
      // "PO BOX" is a post-box word of its own.
      {2, Country::kSGP, u"ACME POB 12", true, 100, 1, "POB", "12", "ACME", 0x40},
      {2, Country::kSGP, u"POB # 12", true, 100, 1, "POB", "# 12", "", 0x40},
      {2, Country::kSGP, u"ACME PO BOX 12", false},
      {2, Country::kSGP, u"ACME POB 12 A", false},
      {2, Country::kSGP, u"ACME POB X 12", false},
      {3, Country::kNOR, u"PO BOX 12 SENTRUM", true, 100, 1, "PO BOX", "12", "SENTRUM", 0x40},
      {3, Country::kNOR, u"PO BOX 12", false},
      {3, Country::kNOR, u"PO BOX 12SENTRUM", false},
      {23, Country::kCIV, u"01 PO BOX 1234", true, 90, 1, "01 PO BOX", "1234", "", 65},
      {23, Country::kCIV, u"01 02 PO BOX 1234", false},
      {23, Country::kCIV, u"A1 PO BOX 1234", false},
      {22, Country::kGBR, u"ACME PO BOX # 12", true, 90, 1, "ACME PO BOX", "#12", "", 65},
      {22, Country::kGBR, u"PO BOX 12", false},
      {22, Country::kGBR, u"MAIN STREET PO BOX 12", false},  // the lead is a street
  });
}

// Pass 2 accepts the same kind of text at a lower score: rule 1 drops from 90 to 60, and rules 2
// and 3 from 100 to 60. A caller that ranks by score depends on these gaps.
TEST(DeliveryServiceRulesTest, SecondPassScores) {
  struct Case {
    std::int32_t rule;
    std::int32_t country;
    std::u16string text;
    std::int32_t score;
  } cases[] = {
      {1, Country::kGBR, u"PO BOX 12", 60},
      {2, Country::kSGP, u"POB 12", 60},
      {3, Country::kNOR, u"PO BOX 12 A", 60},
      {552, Country::kCAN, u"PO BOX 12 MAIN 3", 70},
  };
  for (const Case& c : cases) {
    RuleRun run(c.country, c.text);
    ASSERT_TRUE(run.Recognize(c.rule, 2)) << c.rule;
    EXPECT_EQ(run.score, c.score) << c.rule;
  }
}

TEST(DeliveryServiceRulesTest, PhraseSearchOfRuleThirteen) {
  // This rule finds the phrase behind other words and also takes it with nothing after it. What
  // follows still has to fit: "A12 NO 3" passes, yet "A12" alone does not.
  CheckBoxCases({
      {13, Country::kTWN, u"ACME PO BOX 12", true, 100, 1, "PO BOX", "12", "ACME", 0x40},
      {13, Country::kTWN, u"PO BOX A12 NO 3", true, 100, 1, "PO BOX", "A12 NO 3", "", 0x40},
      {13, Country::kTWN, u"PO BOX", true, 100, 1, "PO BOX", "", "", 0x40},
      {13, Country::kTWN, u"PO BOX A12", false},
      {13, Country::kTWN, u"MAIN STREET 12", false},
  });
}

TEST(DeliveryServiceRulesTest, KeywordPhraseStandsAlone) {
  struct Case {
    // An empty before adds no piece at all, which makes the text the first input piece.
    std::u16string before, text;
    bool accepted;
  } cases[] = {
      {u"X", u"TAKAPUNA", true},
      {u"", u"TAKAPUNA", false},  // the first input piece
      {u"X", u"TAKAPUNA 5", false},
      {u"X", u"5 TAKAPUNA", false},
  };
  for (const Case& c : cases) {
    RuleRun run(Country::kNZL, c.text, c.before);
    ASSERT_EQ(run.Recognize(740, 1), c.accepted) << Narrow(c.text);
    // A rejected text has nothing to build, so its row ends here.
    if (!c.accepted) continue;
    EXPECT_EQ(run.weight, 1);
    EXPECT_EQ(run.score, 100);
    DeliveryServiceValue value(run.p.parser->GetAllocator(), run.segment);
    EXPECT_TRUE(run.Build(740, value, nullptr));
    EXPECT_EQ(Ascii(value.Text4()), "TAKAPUNA");
    EXPECT_EQ(value.Level, 0x100000u);
  }
}

TEST(DeliveryServiceRulesTest, CareOfMarkerJoinsTheBox) {
  for (const std::u16string text : {u"C/- PO BOX 12", u"c/o PO BOX 12", u"CO PO BOX 12"}) {
    RuleRun run(Country::kAUS, text);
    ASSERT_TRUE(run.Recognize(620, 1)) << Narrow(text);
    // The delivery service's own marks: rule 601's weight 1.
    EXPECT_EQ(run.hints, static_cast<ElementHintMask>(D_DS)) << Narrow(text);
    EXPECT_EQ(run.weight, 1) << Narrow(text);
    // The weight comes from the nested rule 601, but the score does not: 601 alone gives "PO BOX
    // 12" a score of 90.
    EXPECT_EQ(run.score, 100) << Narrow(text);
    DeliveryServiceValue value(run.p.parser->GetAllocator(), run.segment);
    EXPECT_TRUE(run.Build(620, value, nullptr));
    EXPECT_EQ(Ascii(value.Text5()), "12") << Narrow(text);
  }
  // Shows where the marker goes: it joins the type, giving "C/- PO BOX", and the number stays
  // "12".
  RuleRun marker(Country::kAUS, u"C/- PO BOX 12");
  DeliveryServiceValue value(marker.p.parser->GetAllocator(), marker.segment);
  EXPECT_TRUE(marker.Build(620, value, nullptr));
  EXPECT_EQ(Ascii(value.Text4()), "C/- PO BOX");
  // Both halves are required. The first and third texts lack the marker, and "C/- 12" lacks the
  // box.
  for (const std::u16string text : {u"ACME PO BOX 12", u"C/- 12", u"PO BOX 12"}) {
    RuleRun run(Country::kAUS, text);
    EXPECT_FALSE(run.Recognize(620, 1)) << Narrow(text);
  }
}

// The pieces the Canadian rules hand on: streets and further delivery words.
TEST(DeliveryServiceRulesTest, PiecesHandedOn) {
  struct Case {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
    std::int32_t weight = 0;
    // The full expected mask. D_ST does not follow from a street being handed on: rule 519 hands
    // one on with D_DS alone and weight 1, while rules 516, 520 and 521 set both bits with weight
    // 2.
    ElementHintMask hints = 0;
    const char* type = "";
    const char* number = "";
    // An empty string here or in delivery means that the matching result list must stay empty. For
    // rule 552 the street list receives "SITE 2" with level 2, so its entries are not always
    // street names.
    const char* street = "";
    std::uint32_t streetLevel = 0;
    const char* delivery = "";
  } cases[] = {
      {505, u"BOX 12 MC", true, 1, D_DS, "BOX", "12", "", 0, "MC"},
      {505, u"BOX 12 MAIN", false},
      {505, u"PO 12 MC", false},
      {519, u"PO BOX 12 MAIN STREET", true, 1, D_DS, "PO BOX", "12", "MAIN STREET", 0, ""},
      {519, u"PO BOX 12. MAIN STREET", false},  // "12." reads as an ordinal
      {519, u"PO BOX 12 MAIN", false},             // no street after the number
      {520, u"PO BOX 12 MC MAIN STREET", true, 2, D_DS | D_ST, "PO BOX", "12", "MAIN STREET", 0,
       "MC"},
      {520, u"PO BOX 12. MC MAIN STREET", false},
      {520, u"PO BOX 12 MAIN STREET", false},  // no delivery word
      {516, u"MAIN STREET PO BOX 12 MC", true, 2, D_DS | D_ST, "PO BOX", "12", "MAIN STREET", 0,
       "MC"},
      {516, u"MAIN STREET PO BOX 12", false},
      {516, u"MAIN STREET PO BOX 12. MC", true, 2, D_DS | D_ST, "PO BOX", "12.", "MAIN STREET",
       0, "MC"},  // no ordinal test with the street first
      {521, u"PO BOX MC MAIN STREET", true, 2, D_DS | D_ST, "PO BOX", "", "MAIN STREET", 0, "MC"},
      {521, u"PO BOX 12 MC MAIN STREET", false},  // a box number
      {552, u"PO BOX 12 MAIN 3 SITE 2", true, 1, D_DS, "PO BOX", "12", "SITE 2", 2, "MAIN 3"},
      {552, u"PO BOX 12 SITE 3", false},  // no middle part
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    RuleRun run(Country::kCAN, c.text);
    // Rule 552 is run in pass 2, as in SecondPassScores; the other rules are run in pass 1.
    ASSERT_EQ(run.Recognize(c.rule, c.rule == 552 ? 2 : 1), c.accepted) << label;
    if (!c.accepted) continue;
    EXPECT_EQ(run.hints, c.hints) << label;
    EXPECT_EQ(run.weight, c.weight) << label;
    DeliveryServiceValue value(run.p.parser->GetAllocator(), run.segment);
    GrammarResultSet results(run.p.parser->GetAllocator(), run.segment);
    EXPECT_TRUE(run.Build(c.rule, value, &results)) << label;
    EXPECT_EQ(Ascii(value.Text4()), c.type) << label;
    EXPECT_EQ(Ascii(value.Text5()), c.number) << label;
    if (*c.street == 0) {
      EXPECT_EQ(results.StreetList.Count(), 0u) << label;
    } else {
      // ASSERT and not EXPECT, because the lines below index entry 0, which must exist.
      ASSERT_EQ(results.StreetList.Count(), 1u) << label;
      EXPECT_EQ(Ascii(results.StreetList[0].range.GetText(0)), c.street) << label;
      EXPECT_EQ(results.StreetList[0].Level, c.streetLevel) << label;
      EXPECT_EQ(results.StreetList[0].Link, 0) << label;
    }
    if (*c.delivery == 0) {
      EXPECT_EQ(results.DeliveryServiceList.Count(), 0u) << label;
    } else {
      ASSERT_EQ(results.DeliveryServiceList.Count(), 1u) << label;
      EXPECT_EQ(Ascii(results.DeliveryServiceList[0].range.GetText(0)), c.delivery) << label;
      // Further delivery words carry just the top bit as their level, which sets them apart from
      // the box's own level flags in value.
      EXPECT_EQ(results.DeliveryServiceList[0].Level, 0x80000000u) << label;
    }
  }
}

TEST(DeliveryServiceRulesTest, FullListsDropThePiecesNotTheTexts) {
  RuleRun run(Country::kCAN, u"MAIN STREET PO BOX 12 MC");
  GrammarResultSet results(run.p.parser->GetAllocator(), run.segment);
  // Three delivery entries and six streets fill the lists. On the same text with empty lists, rule
  // 516 adds "MC" to the first and "MAIN STREET" to the second.
  for (int i = 0; i < 3; ++i) results.AddValue(results.DeliveryServiceList, run.segment);
  for (int i = 0; i < 6; ++i) results.AddValue(results.StreetList, run.segment);
  DeliveryServiceValue value(run.p.parser->GetAllocator(), run.segment);
  // Build still succeeds when neither piece fits, so a true result does not prove that the pieces
  // were stored. The counts below stay at 3 and 6.
  EXPECT_TRUE(run.Build(516, value, &results));
  EXPECT_EQ(Ascii(value.Text4()), "PO BOX");
  EXPECT_EQ(Ascii(value.Text5()), "12");
  EXPECT_EQ(results.DeliveryServiceList.Count(), 3u);
  EXPECT_EQ(results.StreetList.Count(), 6u);
}

}  // namespace
}  // namespace QV
