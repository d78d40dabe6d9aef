/*
 * Exercises the two ways of running a grammar's rules: ApplySubGrammar walks the listed ids over a
 * segment, and TrySubGrammarRule runs one listed id on a range. Each run passes through shared
 * state that these tests set or inspect: the parser's stack of active grammars, the busy marks,
 * refusal bytes and recorded rule ids of GrammarRunState, and the memo of earlier answers. A test
 * registers synthetic rules, builds a parser on them, lists ids with SetList and then adds text.
 * Registering alone is not enough, as an id that is not listed is refused. Results come back on
 * the segment as rule id, hints, weight and score.
 */
#include <gtest/gtest.h>

#include "parse/GrammarDrivers.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using parsetesting::Units;

// A hint the street grammar does not count as its own. A street result carrying it is refused
// unless accept-any is set.
constexpr ElementHintMask kSubBuilding = 0x4000;

// Runs on the parser's own run state, so marks, refusals and recorded ids carry over from one call
// to the next within a test. `pass` is taken by value, which lets a test give a literal.
bool Apply(ParserOnRegion& p, std::int32_t g, TextSegment& s, std::uint32_t pass,
           bool acceptAny) {
  return ApplySubGrammar(g, *p.parser, s, p.State(), pass, acceptAny);
}

// `id` is matched as it is listed: a rule listed as 100020 is not found under 20.
bool Try(ParserOnRegion& p, std::int32_t g, std::int32_t id, TokenRange& r, std::uint32_t pass,
         bool acceptAny) {
  return TrySubGrammarRule(g, *p.parser, id, r, p.State(), pass, acceptAny);
}

// A parser made ready for the next input starts its grammar runs as a new
// one: no rule busy at any level, no refusal, no recorded rule, every rule
// tried.
TEST(SubGrammarRuntimeTest, ResetParserRunsFromAFreshState) {
  ParserOnRegion p;
  GrammarRunState& state = p.State();
  ASSERT_TRUE(state.MarkBusy(StreetGrammar, 5, 0));
  // The far corner of the busy table: 999 is the highest rule id and `kBusyLevels - 1` the deepest
  // level that MarkBusy takes. Together with the mark at level 0 it shows that the reset reaches
  // both ends.
  ASSERT_TRUE(state.MarkBusy(ResidueGrammar, 999, GrammarRunState::kBusyLevels - 1));
  state.busyLevel = 2;
  state.allRulesFlag = 0;
  state.SetRefused(21, true);
  state.recordedRuleIds.lists[RuleIdBlockOf(LocalityGrammar)][3] = 21;
  p.parser->Reset();
  // Asked for again after the reset instead of reusing `state`, so the checks do not depend on the
  // state object staying in place.
  const GrammarRunState& fresh = p.State();
  EXPECT_FALSE(fresh.IsBusy(StreetGrammar, 5, 0));
  EXPECT_FALSE(fresh.IsBusy(ResidueGrammar, 999, GrammarRunState::kBusyLevels - 1));
  EXPECT_EQ(fresh.busyLevel, 0u);
  EXPECT_EQ(fresh.allRulesFlag, 1);
  EXPECT_FALSE(fresh.IsRefused(21));
  EXPECT_EQ(fresh.recordedRuleIds.lists[RuleIdBlockOf(LocalityGrammar)][3], 0);
}

TEST(SubGrammarRuntimeTest, EntryGuardNeedsAStrictlyShorterRangeAndStopsAtFour) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"1 2 3 4 5");
  GeneralParser& parser = *p.parser;
  // The stack grows by accepted entries alone: street with 5 tokens, street with 4, locality with
  // 5, house number with 1. The refused calls between them add nothing, so the depth is 4 and four
  // LeaveGrammar calls empty it again.
  ASSERT_TRUE(parser.EnterGrammar(StreetGrammar, s));
  EXPECT_FALSE(parser.EnterGrammar(StreetGrammar, s));  // same grammar, same count
  TokenRange shorter = TokenRange::ConstructSub(s, 0, 4);
  EXPECT_TRUE(parser.EnterGrammar(StreetGrammar, shorter));
  EXPECT_FALSE(parser.EnterGrammar(StreetGrammar, s));  // longer than the inner entry
  EXPECT_TRUE(parser.EnterGrammar(LocalityGrammar, s));  // another grammar: any length
  TokenRange one = TokenRange::ConstructSub(s, 0, 1);
  // One token is short enough for a further entry by length, so the refusal of the postal code
  // below comes from the depth and not from the length.
  EXPECT_TRUE(parser.EnterGrammar(HouseNumberGrammar, one));
  EXPECT_EQ(parser.GetGrammarDepth(), 4u);
  EXPECT_FALSE(parser.EnterGrammar(PostalCodeGrammar, one));  // a fifth entry
  EXPECT_TRUE(parser.IsGrammarActive(LocalityGrammar));
  EXPECT_FALSE(parser.IsGrammarActive(PostalCodeGrammar));
  for (int i = 0; i < 4; ++i) parser.LeaveGrammar(0);
  EXPECT_EQ(parser.GetGrammarDepth(), 0u);
  EXPECT_FALSE(parser.IsGrammarActive(StreetGrammar));
}

// A rule that applies its own grammar to its segment shortened by one
// token: nesting goes as deep as the guard lets it.
TEST(SubGrammarRuntimeTest, RecursionOfAGrammarShrinksAndEndsAtFourEntries) {
  SyntheticRules rules;
  std::uint64_t deepest = 0;
  rules.Add(StreetGrammar, 5, [&](TextSegment& s, GeneralParser& parser, GrammarRunState& st,
                                  std::uint32_t) {
    deepest = std::max(deepest, parser.GetGrammarDepth());
    // Each level gives up one unit, so the four runs see 8, 7, 6 and 5 units. Text is still left
    // when the nesting ends: it is the limit of four entries that stops it, not the length.
    TextSegment inner = TextSegment::ConstructSub(s, 0, s.GetUnitCount() - 1);
    std::uint32_t pass = 3;
    // The result is ignored on purpose of the rule: the innermost call is refused, yet the rule
    // goes on to add its hint and succeed, so each outer level succeeds too.
    ApplySubGrammar(StreetGrammar, parser, inner, st, pass, true);
    s.AddHint(D_ST, 1);
    return true;
  });
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {5});
  TextSegment s = p.AddText(u"A B C D E F G H");
  EXPECT_TRUE(Apply(p, StreetGrammar, s, 3, true));
  EXPECT_EQ(deepest, 4u);
  // Depth and busy level must both return to zero. An entry left behind would count against the
  // limits of the next call on this parser.
  EXPECT_EQ(p.parser->GetGrammarDepth(), 0u);
  EXPECT_EQ(p.State().busyLevel, 0u);
}

TEST(SubGrammarRuntimeTest, NestingLimitForChn) {
  // The last argument says how many entries of this array are active. With 2, two streets are seen
  // and a further one is allowed; with 3, the limit is reached. The final call sees the same three
  // streets, but its second argument is 2 and no limit applies.
  const std::int32_t active[] = {StreetGrammar, StreetGrammar, StreetGrammar, LocalityGrammar};
  EXPECT_FALSE(IsGrammarNestedTooDeep(StreetGrammar, 1, active, 0));
  EXPECT_FALSE(IsGrammarNestedTooDeep(StreetGrammar, 1, active, 2));
  EXPECT_TRUE(IsGrammarNestedTooDeep(StreetGrammar, 1, active, 3));
  EXPECT_FALSE(IsGrammarNestedTooDeep(StreetGrammar, 2, active, 4));

  // Three active street entries refuse a fourth for CHN only.
  for (std::int32_t country : {Country::kCHN, Country::kDEU}) {
    SyntheticRules rules;
    rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"", D_ST, 100));
    ParserOnRegion p(rules, country);
    p.SetList(StreetGrammar, {1});
    TextSegment s = p.AddText(u"A B C D E");
    // Enters the street grammar with 5, 4 and 3 tokens, each strictly shorter as the entry guard
    // demands. The segment applied next has one token and would be the fourth entry, so the guard
    // itself would let it in. What refuses it for CHN is the separate limit on nested streets.
    for (std::uint64_t n = 5; n > 2; --n) {
      ASSERT_TRUE(p.parser->EnterGrammar(StreetGrammar, TokenRange::ConstructSub(s, 0, n)));
    }
    TextSegment inner = TextSegment::ConstructSub(s, 0, 1);
    EXPECT_EQ(Apply(p, StreetGrammar, inner, 3, true), country != Country::kCHN) << country;
  }
}

// With flags 1, the plain id of a mode 1 rule runs, with pass value 1. With flags 2, a mode 2 rule
// runs under its plain id and a mode 1 rule under its second variant, both with value 2. With
// flags 3, the four pairings of mode and variant run, and the value is 1 just for mode 1 under its
// plain id.
struct PassCase {
  std::uint32_t passMode;
  std::int32_t listed;  // the rule's id 7 or its second variant
  std::uint32_t passFlags;
  bool runs;
  // What the rule receives as its pass argument. It is 0 in the rows where the rule must not run,
  // because `seenPass` starts at 0 and stays there.
  std::uint32_t passValue;
};

TEST(SubGrammarRuntimeTest, PassFlagsChooseModeAndVariant) {
  const PassCase cases[] = {
      {1, 7, 1, true, 1},       {1, 100007, 1, false, 0}, {2, 7, 1, false, 0},
      {1, 7, 2, false, 0},      {1, 100007, 2, true, 2},  {2, 7, 2, true, 2},
      {2, 100007, 2, false, 0}, {1, 7, 3, true, 1},       {1, 100007, 3, true, 2},
      {2, 7, 3, true, 2},       {2, 100007, 3, true, 2},
  };
  for (const PassCase& c : cases) {
    SyntheticRules rules;
    std::uint32_t seenPass = 0;
    // Add returns the stored rule, so its mode is set in the same statement, before the parser is
    // built on the rules.
    rules.Add(StreetGrammar, 7, [&](TextSegment& s, GeneralParser&, GrammarRunState&,
                                    std::uint32_t pass) {
      seenPass = pass;
      s.AddHint(D_ST, 1);
      return true;
    }).passMode = c.passMode;
    ParserOnRegion p(rules);
    p.SetList(StreetGrammar, {c.listed});
    TextSegment s = p.AddText(u"MAIN ST");
    EXPECT_EQ(Apply(p, StreetGrammar, s, c.passFlags, true), c.runs)
        << c.passMode << " " << c.listed << " " << c.passFlags;
    EXPECT_EQ(seenPass, c.passValue) << c.passMode << " " << c.listed << " " << c.passFlags;
    if (c.runs) {
      EXPECT_EQ(s.GetRuleId(), c.listed);  // the memo keeps the listed id
    }
  }
}

// The kind is a mask over the content of the text. In the last row digits and letters are both
// allowed, yet A1, which mixes them, is refused; mixed text such as 12A passes under
// RULE_KIND_ANY.
struct KindCase {
  std::uint32_t kind;
  const char16_t* text;
  bool runs;
};

TEST(SubGrammarRuntimeTest, KindMaskAndLimits) {
  const KindCase cases[] = {
      {RULE_KIND_DIGITS, u"12", true},     {RULE_KIND_DIGITS, u"12 A", false},
      {RULE_KIND_LETTERS, u"MAIN", true},  {RULE_KIND_LETTERS, u"MAIN 1", false},
      {RULE_KIND_ANY, u"12A", true},       {RULE_KIND_ANY, u"12", true},
      {RULE_KIND_ANY, u"#", false},        {RULE_KIND_DIGITS | RULE_KIND_LETTERS, u"A1", false},
  };
  for (const KindCase& c : cases) {
    SyntheticRules rules;
    rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"", D_ST, 100)).kindMask = c.kind;
    ParserOnRegion p(rules);
    p.SetList(StreetGrammar, {1});
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(Apply(p, StreetGrammar, s, 3, true), c.runs) << c.kind << " " << c.runs;
  }
  // Characters and units are inclusive bounds.
  SyntheticRules rules;
  GrammarRule& rule = rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"", D_ST, 100));
  // The space counts as a character: MAIN ST is 4 + 1 + 2 = 7 and sits on the upper bound, ABC DE
  // is 6 and sits on the lower. MAIN STR with 8 and AB CD with 5 are each one character outside.
  rule.minChars = 6;
  rule.maxChars = 7;
  rule.maxUnits = 2;
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {1});
  TextSegment a = p.AddText(u"MAIN ST");   // 7 characters, 2 units
  TextSegment b = p.AddText(u"MAIN STR");  // 8 characters
  TextSegment c = p.AddText(u"A B C");     // 3 units, 5 characters
  TextSegment d = p.AddText(u"AB CD");     // 5 characters
  TextSegment e = p.AddText(u"ABC DE");    // 6 characters
  EXPECT_TRUE(Apply(p, StreetGrammar, a, 3, true));
  EXPECT_FALSE(Apply(p, StreetGrammar, b, 3, true));
  EXPECT_FALSE(Apply(p, StreetGrammar, c, 3, true));
  EXPECT_FALSE(Apply(p, StreetGrammar, d, 3, true));
  EXPECT_TRUE(Apply(p, StreetGrammar, e, 3, true));
}

TEST(SubGrammarRuntimeTest, EmptyListsAndMissingRulesRefuse) {
  SyntheticRules rules;
  int calls = 0;
  rules.Add(StreetGrammar, 3, SyntheticRules::Counting(calls, true, D_ST));
  ParserOnRegion p(rules);
  TextSegment s = p.AddText(u"MAIN ST");
  // Nothing listed: apply fails and remembers the failure; try fails.
  EXPECT_FALSE(Apply(p, StreetGrammar, s, 1, true));
  // A remembered failure is a valid record with success 0. That sets it apart from having no
  // record, for which the question would still be open.
  const GrammarMemoRecord failure = s.LookupGrammarMemo(StreetGrammar, 1, 1);
  EXPECT_EQ(failure.valid, 1);
  EXPECT_EQ(failure.success, 0);
  EXPECT_EQ(failure.grammar, 15);
  EXPECT_FALSE(Try(p, StreetGrammar, 3, s, 1, true));
  EXPECT_EQ(calls, 0);
  // A listed id without a rule is skipped; the next one runs.
  p.SetList(StreetGrammar, {9, 3});
  // New text is used after the list has changed, since a failure is already remembered for the
  // tokens of `s`.
  TextSegment t = p.AddText(u"HIGH ST");
  EXPECT_TRUE(Apply(p, StreetGrammar, t, 1, true));
  EXPECT_EQ(t.GetRuleId(), 3);
  // Id 9 is listed but has no rule, and id 4 is not listed. Both are refused without a call, so
  // the count stays at the one run made by Apply.
  EXPECT_FALSE(Try(p, StreetGrammar, 9, t, 1, true));
  EXPECT_FALSE(Try(p, StreetGrammar, 4, t, 1, true));  // not listed
  EXPECT_EQ(calls, 1);
}

TEST(SubGrammarRuntimeTest, TryCopiesTheResultAndRecordsThePosition) {
  SyntheticRules rules;
  // The arguments after the text are hints, score and weight. The rule has mode 1, so with pass
  // flags 2 it is reached through its second variant, 100020.
  rules.Add(StreetGrammar, 20, SyntheticRules::AcceptText(u"MAIN ST", D_ST | kSubBuilding, 90, 3))
      .passMode = 1;
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {4, 100020});
  TextSegment s = p.AddText(u"MAIN ST");
  TokenRange r = TokenRange::ConstructSub(s, 0, 2);
  // The sub-building hint fails the street's own-hint test.
  EXPECT_FALSE(Try(p, StreetGrammar, 100020, r, 2, false));
  // A fresh range, so that the values checked below can come from the second attempt alone.
  TokenRange r2 = TokenRange::ConstructSub(s, 0, 2);
  EXPECT_TRUE(Try(p, StreetGrammar, 100020, r2, 2, true));
  EXPECT_EQ(r2.GetRuleId(), 20);  // folded
  EXPECT_EQ(r2.GetHintMask(), D_ST | kSubBuilding);
  EXPECT_EQ(r2.GetWeight(), 3);
  EXPECT_EQ(r2.GetScore(), 50);  // pass value 2 and no pass-2 score: 90 - 40
  // The rule sits second in the list, so its id is recorded at index 1. The record keeps the
  // listed form 100020, while the range carries the folded 20.
  EXPECT_EQ(p.State().recordedRuleIds.lists[RuleIdBlockOf(StreetGrammar)][1], 100020);
  EXPECT_FALSE(Try(p, StreetGrammar, 20, r2, 3, true));  // listed only as 100020
}

TEST(SubGrammarRuntimeTest, AcceptAnyClearLooksForAPureResult) {
  SyntheticRules rules;
  // Rule 1 accepts the text and scores higher, but its sub-building hint makes it impure, so the
  // search goes on. Rule 2 has street and number hints alone and ends it, although its score is 70
  // against 80.
  rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"", D_ST | kSubBuilding, 80, 2));
  rules.Add(StreetGrammar, 2, SyntheticRules::AcceptText(u"", D_ST | D_NR, 70, 1));
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {1, 2});
  TextSegment s = p.AddText(u"MAIN ST 5");
  EXPECT_TRUE(Apply(p, StreetGrammar, s, 1, false));
  EXPECT_EQ(s.GetRuleId(), 2);
  EXPECT_EQ(s.GetHintMask(), D_ST | D_NR);

  // Without the second rule the search ends unmatched, keeping the
  // attributes of the impure result.
  p.SetList(StreetGrammar, {1});
  TextSegment t = p.AddText(u"HIGH ST");
  // A false return does not mean an untouched segment: rule id, hints and score are those of the
  // refused result. A caller has to go by the return value and not by the hints.
  EXPECT_FALSE(Apply(p, StreetGrammar, t, 1, false));
  EXPECT_EQ(t.GetRuleId(), 1);
  EXPECT_EQ(t.GetHintMask(), D_ST | kSubBuilding);
  EXPECT_EQ(t.GetScore(), 80);
  // The same question with accept-any set takes the impure result.
  TextSegment u = TextSegment::ConstructFromRange(t);
  EXPECT_TRUE(Apply(p, StreetGrammar, u, 1, true));
}

TEST(SubGrammarRuntimeTest, SubBuildingStopsOnWeight) {
  SyntheticRules rules;
  // For this grammar the weight settles the matter and not the purity of the hints. Rule 1 has the
  // sub-building hint alone but weight 2, and is not taken. Rule 2 mixes in a house number but has
  // weight 1, and is.
  rules.Add(SubBuildingGrammar, 1, SyntheticRules::AcceptText(u"APT 3", kSubBuilding, 80, 2));
  rules.Add(SubBuildingGrammar, 2, SyntheticRules::AcceptText(u"", kSubBuilding | D_NR, 70, 1));
  ParserOnRegion p(rules);
  p.SetList(SubBuildingGrammar, {1});
  TextSegment s = p.AddText(u"APT 3");
  EXPECT_FALSE(Apply(p, SubBuildingGrammar, s, 1, false));  // weight 2 is not final
  EXPECT_EQ(s.GetRuleId(), 1);
  p.SetList(SubBuildingGrammar, {2});
  TextSegment t = p.AddText(u"FLAT 4");
  EXPECT_TRUE(Apply(p, SubBuildingGrammar, t, 1, false));  // weight 1 is, whatever the hints
  EXPECT_EQ(t.GetRuleId(), 2);
}

TEST(SubGrammarRuntimeTest, MemoAnswersTheSameQuestionOnce) {
  SyntheticRules rules;
  int calls = 0;
  rules.Add(LocalityGrammar, 4, [&](TextSegment& s, GeneralParser&, GrammarRunState&,
                                    std::uint32_t) {
    ++calls;
    s.AddHint(0x80, 7);
    s.SetScore(1, 85, 0);
    return true;
  });
  ParserOnRegion p(rules);
  p.SetList(LocalityGrammar, {4});
  TextSegment s = p.AddText(u"BERLIN");
  // Built before the first call, so it cannot have copied a result from `s`. The rule id, score,
  // hints and weight found on it later must have come from the memo.
  TextSegment again = TextSegment::ConstructFromRange(s);
  ASSERT_TRUE(Apply(p, LocalityGrammar, s, 1, true));
  ASSERT_TRUE(Apply(p, LocalityGrammar, again, 1, true));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(again.GetRuleId(), 4);
  EXPECT_EQ(again.GetScore(), 85);
  EXPECT_EQ(again.GetHintMask(), 0x80u);
  EXPECT_EQ(again.GetWeight(), 7);
  // Other pass flags ask anew; so does every call once the passes are over.
  TextSegment other = TextSegment::ConstructFromRange(s);
  // Flags 3 instead of 1 make this a different question about the same tokens, so the rule runs a
  // second time.
  ASSERT_TRUE(Apply(p, LocalityGrammar, other, 2 | 1, true));
  EXPECT_EQ(calls, 2);
  // From this pass on the memo no longer answers: the call below repeats the very first question
  // and still runs the rule, bringing the count to 3.
  p.parser->SetPassNumber(GeneralParser::kPassAfterRulePasses);
  TextSegment late = TextSegment::ConstructFromRange(s);
  ASSERT_TRUE(Apply(p, LocalityGrammar, late, 1, true));
  EXPECT_EQ(calls, 3);
}

TEST(SubGrammarRuntimeTest, OnlyRecordedRulesRunWhenAllRulesFlagIsClear) {
  SyntheticRules rules;
  int first = 0, second = 0;
  rules.Add(StreetGrammar, 1, SyntheticRules::Counting(first, true, D_ST));
  rules.Add(StreetGrammar, 2, SyntheticRules::Counting(second, true, D_ST));
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {1, 2});
  TextSegment s = p.AddText(u"MAIN ST");
  // Recorded ids are matched by position. Index 1 belongs to the second listed id, the same place
  // where a successful Try would write it; index 0 holds no record, so rule 1 is passed over.
  p.State().recordedRuleIds.lists[RuleIdBlockOf(StreetGrammar)][1] = 2;
  p.State().allRulesFlag = 0;
  p.parser->SetPassNumber(GeneralParser::kPassAfterRulePasses);
  EXPECT_TRUE(Apply(p, StreetGrammar, s, 1, true));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(s.GetRuleId(), 2);
}

TEST(SubGrammarRuntimeTest, RefusalBytesOfTryAndApply) {
  SyntheticRules rules;
  rules.Add(HouseNumberGrammar, 1, SyntheticRules::AcceptText(u"", D_NR, 100));
  rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"", D_ST, 100));
  ParserOnRegion p(rules);
  p.SetList(HouseNumberGrammar, {1});
  p.SetList(StreetGrammar, {1});
  TextSegment s = p.AddText(u"12");
  // Byte 16 acts on Try for the house number but not on Apply, whereas byte 15, set further down,
  // closes the street grammar to both. The two calls on the same text show the difference.
  p.State().SetRefused(16, true);  // a house number supplied separately
  TokenRange r = TokenRange::ConstructSub(s, 0, 1);
  EXPECT_FALSE(Try(p, HouseNumberGrammar, 1, r, 1, true));
  EXPECT_TRUE(Apply(p, HouseNumberGrammar, s, 1, true));  // apply ignores k16
  p.State().SetRefused(15, true);
  // The house number result remembered for these tokens does not matter here, as the street
  // grammar is a different question.
  TextSegment t = TextSegment::ConstructFromRange(s);
  EXPECT_FALSE(Apply(p, StreetGrammar, t, 1, true));
  EXPECT_FALSE(Try(p, StreetGrammar, 1, t, 1, true));
}

TEST(SubGrammarRuntimeTest, LocalityAndProvinceRefuseDigitsOnly) {
  SyntheticRules rules;
  rules.Add(LocalityGrammar, 1, SyntheticRules::AcceptText(u"", 0x80, 100));
  rules.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"", 0x100, 100));
  ParserOnRegion p(rules);
  p.SetList(LocalityGrammar, {1});
  p.SetList(ProvinceGrammar, {1});
  // The same rule is offered both texts and takes the one that has a word beside the digits. The
  // refusal of 10115 therefore comes from its being digits alone.
  for (std::int32_t g : {LocalityGrammar, ProvinceGrammar}) {
    TextSegment digits = p.AddText(u"10115");
    TextSegment mixed = p.AddText(u"10115 BERLIN");
    EXPECT_FALSE(Apply(p, g, digits, 1, true)) << g;
    EXPECT_TRUE(Apply(p, g, mixed, 1, true)) << g;
  }
}

TEST(SubGrammarRuntimeTest, The15000thApplicabilityTestRefuses) {
  SyntheticRules rules;
  int calls = 0;
  // The rule refuses after counting, so the count equals the number of tries that got past the
  // applicability test.
  rules.Add(StreetGrammar, 1, SyntheticRules::Counting(calls, false));
  ParserOnRegion p(rules);
  p.SetList(StreetGrammar, {1});
  TextSegment s = p.AddText(u"MAIN ST");
  for (int i = 0; i < 15000; ++i) {
    TokenRange r = TokenRange::ConstructSub(s, 0, 2);
    Try(p, StreetGrammar, 1, r, 1, true);
  }
  // The first 14999 tries reach the rule and the 15000th is turned away.
  EXPECT_EQ(calls, 14999);
  // The count of steps is kept with the tokenizer. Clearing it lets the same rule, list and text
  // work again, and one more try brings the calls to 15000.
  p.parser->GetTokenizer().ResetRuleSteps();
  TokenRange r = TokenRange::ConstructSub(s, 0, 2);
  Try(p, StreetGrammar, 1, r, 1, true);
  EXPECT_EQ(calls, 15000);
}

TEST(SubGrammarRuntimeTest, BusyMarksCheckLevelAndRule) {
  GrammarRunState state;
  // The highest rule id at the deepest level is still accepted. One step beyond, at rule 1000 or
  // level 4, as with rule -1 or grammar 15, the call returns false and marks nothing.
  EXPECT_TRUE(state.MarkBusy(StreetGrammar, 999, 3));
  EXPECT_TRUE(state.IsBusy(StreetGrammar, 999, 3));
  EXPECT_FALSE(state.MarkBusy(StreetGrammar, 5, 4));
  EXPECT_FALSE(state.MarkBusy(StreetGrammar, 1000, 0));
  EXPECT_FALSE(state.MarkBusy(15, 5, 0));
  EXPECT_FALSE(state.MarkBusy(StreetGrammar, -1, 0));
  // Asking about a level outside the table answers false, like a rule that is not busy.
  EXPECT_FALSE(state.IsBusy(StreetGrammar, 5, 4));
  state.ClearBusy(StreetGrammar, 999, 3);
  EXPECT_FALSE(state.IsBusy(StreetGrammar, 999, 3));
}

// A rule that asks its own grammar about the same tokens from inside its
// own run: the entry guard refuses, and a memo record written by the rule
// further out does not answer for it.
TEST(SubGrammarRuntimeTest, ARuleInsideItsOwnRunDoesNotAnswerForItself) {
  SyntheticRules rules;
  int inner = 0;
  rules.Add(PostalCodeGrammar, 1, [&](TextSegment& s, GeneralParser& parser,
                                      GrammarRunState& st, std::uint32_t) {
    // The level is 1 while the outermost run is under way. The test keeps a nested run of this
    // rule from asking again, so `inner` can rise just once.
    if (st.busyLevel == 1) {
      TextSegment shorter = TextSegment::ConstructSub(s, 0, 1);
      std::uint32_t pass = 1;
      // One token shorter: runs rule 2 inside rule 1.
      if (ApplySubGrammar(PostalCodeGrammar, parser, shorter, st, pass, true)) ++inner;
    }
    s.AddHint(C_PC, 1);
    return true;
  });
  rules.Add(PostalCodeGrammar, 2, SyntheticRules::AcceptText(u"", C_PC, 50));
  ParserOnRegion p(rules);
  p.SetList(PostalCodeGrammar, {1, 2});
  TextSegment s = p.AddText(u"SW1A 1AA");
  EXPECT_TRUE(Apply(p, PostalCodeGrammar, s, 1, true));
  // The nested call wrote its result to its own shorter segment. The outer segment still carries
  // the id of the rule that was run on it.
  EXPECT_EQ(s.GetRuleId(), 1);
  EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace QV
