/*
 * Checks how ranges and segments cut a piece off their front or back by trying one length after
 * another until a grammar, predicate or rule accepts. A successful take moves the piece out of the
 * source and leaves the remainder there; when no length matches, the source stays whole and the
 * result is empty. Several tests register a recording rule through Fixture, so the expected trials
 * show the exact order of lengths and passes. Later tests cover infixes, splits into two parts and
 * the numbered sub-grammar entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/RangeMatching.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Recognize;
using parsetesting::SyntheticRules;
using parsetesting::Units;

using Trials = std::vector<std::pair<std::uint64_t, std::uint32_t>>;  // units, pass value

// Records every trial; accepts when `accept` says so.
Recognize Recording(Trials& trials, std::function<bool(std::uint64_t, std::uint32_t)> accept) {
  // The log is captured by reference and must outlive the rule, while accept is copied in. A trial
  // is logged before accept is asked, so refused lengths show up too. The C_PC hint is added on
  // success alone, which lets a test see whether a match's marks reached the output.
  return [&trials, accept](TextSegment& s, GeneralParser&, GrammarRunState&, std::uint32_t v) {
    trials.emplace_back(s.GetUnitCount(), v);
    if (!accept(s.GetUnitCount(), v)) return false;
    s.AddHint(C_PC, 1);
    return true;
  };
}

// A postal-code rule 1 listed for pass 1 and, as 100001, for pass 2.
struct Fixture {
  // The rule refers to this object's trials member, so a Fixture must not be copied or moved once
  // built. p is declared last and is therefore destroyed before the rules it was made from.
  explicit Fixture(std::function<bool(std::uint64_t, std::uint32_t)> accept) {
    rules.Add(PostalCodeGrammar, 1, Recording(trials, std::move(accept)));
    p = std::make_unique<ParserOnRegion>(rules);
    p->SetList(PostalCodeGrammar, {1, 100001});
  }
  SyntheticRules rules;
  Trials trials;
  std::unique_ptr<ParserOnRegion> p;
};

// Pass value 3 asks for both passes. Pass 1 runs through lengths 3, 2 and 1 before pass 2 starts
// again at 3, so the accepted trial, one unit in pass 2, is the last of six.
TEST(RangeMatchingTest, LongestPrefixTriesEveryLengthOfPassOneFirst) {
  Fixture f([](std::uint64_t units, std::uint32_t v) { return v == 2 && units == 1; });
  TextSegment s = f.p->AddText(u"A B C");
  TextSegment out;
  std::uint32_t pass = 3;
  s.TakeLongestPrefixOf(out, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(f.trials, (Trials{{3, 1}, {2, 1}, {1, 1}, {3, 2}, {2, 2}, {1, 2}}));
  EXPECT_EQ(Units(out.GetMatchText()), u"A");
  EXPECT_EQ(out.GetHintMask(), C_PC);
  EXPECT_EQ(Units(s.GetMatchText()), u"B C");
  EXPECT_EQ(s.GetUnitCount(), 2u);
}

// With both passes, pass 1 accepts the single unit A before pass 2 is reached, although pass 2
// would take three units. With pass 2 alone the first trial already matches and uses up the
// source.
TEST(RangeMatchingTest, PassOneMatchWinsOverALongerPassTwoMatch) {
  Fixture f([](std::uint64_t units, std::uint32_t v) { return v == 2 || units == 1; });
  TextSegment s = f.p->AddText(u"A B C");
  TextSegment out;
  std::uint32_t pass = 3;
  s.TakeLongestPrefixOf(out, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(out.GetMatchText()), u"A");

  TextSegment t = f.p->AddText(u"D E F");
  TextSegment out2;
  pass = 2;
  f.trials.clear();
  t.TakeLongestPrefixOf(out2, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(f.trials, (Trials{{3, 2}}));
  EXPECT_EQ(Units(out2.GetMatchText()), u"D E F");
  EXPECT_TRUE(t.HasNoUnits());
}

// The back end stays fixed while units are dropped from the front: three units are refused, then
// BERLIN MITTE has the two units wanted and 10115 stays behind.
TEST(RangeMatchingTest, SuffixFormsStepAtTheFront) {
  Fixture f([](std::uint64_t units, std::uint32_t) { return units == 2; });
  TextSegment s = f.p->AddText(u"10115 BERLIN MITTE");
  TextSegment out;
  std::uint32_t pass = 1;
  s.TakeLongestSuffixOf(out, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(out.GetMatchText()), u"BERLIN MITTE");
  EXPECT_EQ(Units(s.GetMatchText()), u"10115");

}

TEST(RangeMatchingTest, RangeFormsStepInTokensSegmentFormsInUnits) {
  // "12A" is one word unit of two tokens.
  Fixture f([](std::uint64_t units, std::uint32_t) { return units == 1; });
  std::uint32_t pass = 1;
  TextSegment s = f.p->AddText(u"12A MAIN");
  TokenRange whole = TokenRange::ConstructSub(s, 0, 3);
  TokenRange tokens;
  // The three tokens 12, A and MAIN are two units. Dropping one token at a time gives 3 tokens
  // with 2 units, refused, then 2 tokens with 1 unit, taken.
  whole.TakeLongestPrefixOf(tokens, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(f.trials, (Trials{{2, 1}, {1, 1}}));  // 3 tokens, then 2
  EXPECT_EQ(tokens.GetCount(), 2u);
  EXPECT_EQ(whole.GetCount(), 1u);

  TextSegment t = f.p->AddText(u"MAIN 12A");
  TokenRange back = TokenRange::ConstructSub(t, 0, 3);
  TextSegment unit;
  // The segment form drops MAIN as one unit and hands back 12A undivided, which leaves one token
  // in the range.
  back.TakeLongestSuffixSegmentOf(unit, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(unit.GetMatchText()), u"12A");
  EXPECT_EQ(back.GetCount(), 1u);
  TokenRange suffix;
  TextSegment u = f.p->AddText(u"HIGH 7B");
  TokenRange three = TokenRange::ConstructSub(u, 0, 3);
  three.TakeLongestSuffixOf(suffix, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(suffix.GetMatchText()), u"7B");  // 2 tokens, 1 unit
}

TEST(RangeMatchingTest, RequireRefusesCutsAtParticles) {
  // Every partial prefix of RUE DE LA PAIX ends at or before a particle.
  Fixture partial([](std::uint64_t units, std::uint32_t) { return units < 4; });
  TextSegment s = partial.p->AddText(u"RUE DE LA PAIX");
  TextSegment out;
  std::uint32_t pass = 1;
  // The first flag demands an allowed cut. The rule refuses 4 units; at 3 and 2 the cut would
  // follow LA and DE, and at 1 it would stand before DE, so no length is left.
  s.TakeLongestPrefixOf(out, PostalCodeGrammar, pass, true, true);
  EXPECT_TRUE(out.HasNoUnits());
  EXPECT_EQ(out.GetCount(), 0u);
  // The refused take must not shorten s, because the next call starts from the same four units.
  EXPECT_EQ(s.GetUnitCount(), 4u);
  // Without require the longest partial one is taken.
  s.TakeLongestPrefixOf(out, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(out.GetMatchText()), u"RUE DE LA");

  // A match of the whole source needs no cut, even ending on a particle.
  Fixture any([](std::uint64_t, std::uint32_t) { return true; });
  TextSegment t = any.p->AddText(u"RUE DE");
  TextSegment all;
  t.TakeLongestPrefixOf(all, PostalCodeGrammar, pass, true, true);
  EXPECT_EQ(Units(all.GetMatchText()), u"RUE DE");
}

TEST(RangeMatchingTest, CutTest) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"A DES B DER C THE D DIE DA E");
  // After DES, DER, THE, DIE, DA: refused; before DES: refused; before DER,
  // THE, DIE: allowed.
  const bool allowed[] = {false, false, true, false, true, false, true, false, false, true};
  // Index i stands for the cut behind token i. Index 0 lies before DES and is refused, 2 lies
  // between B and DER and is allowed, 8 lies behind DA and is refused. The array needs an entry
  // for each of the ten tokens.
  for (std::uint64_t i = 0; i < s.GetCount(); ++i) {
    EXPECT_EQ(s.IsCutAllowedAt(i), allowed[i]) << i;
  }
  EXPECT_TRUE(s.IsCutAllowedAt(99));
}

TEST(RangeMatchingTest, ShortestForms) {
  Fixture f([](std::uint64_t units, std::uint32_t) { return units >= 2; });
  TextSegment s = f.p->AddText(u"A B C");
  TextSegment out;
  std::uint32_t pass = 1;
  // Lengths grow from one unit: A is refused and A B accepted. The suffix form grows from the
  // back, so F is refused and E F accepted.
  s.TakeShortestPrefixOf(out, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(out.GetMatchText()), u"A B");
  EXPECT_EQ(Units(s.GetMatchText()), u"C");
  TextSegment t = f.p->AddText(u"D E F");
  TextSegment suffix;
  t.TakeShortestSuffixOf(suffix, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(Units(suffix.GetMatchText()), u"E F");

  // An empty source leaves out as the caller made it; no match empties it.
  Fixture none([](std::uint64_t, std::uint32_t) { return false; });
  TextSegment u = none.p->AddText(u"G H");
  TextSegment empty = TextSegment::ConstructSub(u, 0, 0);
  TextSegment kept = u;
  // kept starts with two units so that both outcomes show: an empty source returns before touching
  // it, a failed search clears it. The two logged trials, 1 and 2 units, come from the second
  // call.
  empty.TakeShortestPrefixOf(kept, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(kept.GetUnitCount(), 2u);
  u.TakeShortestPrefixOf(kept, PostalCodeGrammar, pass, false, true);
  EXPECT_EQ(kept.GetUnitCount(), 0u);
  EXPECT_EQ(kept.GetCount(), 0u);
  EXPECT_EQ(none.trials, (Trials{{1, 1}, {2, 1}}));
}

// Predicates over the match text.
bool IsCD(const TextSegment& s, const ParseWorkspace*, GeneralParser*) { return Units(s.GetMatchText()) == u"C D"; }
// The predicates are plain functions without captures, so what they saw goes into a global, which
// a test has to clear before use.
std::vector<std::u16string> g_seen;
bool RecordNone(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  g_seen.push_back(Units(s.GetMatchText()));
  return false;
}
bool TwoUnits(const TextSegment& s, const ParseWorkspace*, GeneralParser*) { return s.GetUnitCount() == 2; }

TEST(RangeMatchingTest, PredicateForms) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"A B C D E");
  g_seen.clear();
  // The last two arguments bound the length to at most 3 and at least 2 units, so of the five
  // units just A B C and A B are tried.
  TextSegment none = s.TakeLongestPrefixWhere(&RecordNone, nullptr, *p.parser, 3, 2);
  EXPECT_EQ(g_seen, (std::vector<std::u16string>{u"A B C", u"A B"}));
  EXPECT_TRUE(none.HasNoUnits());
  EXPECT_EQ(none.GetCount(), 0u);
  EXPECT_EQ(s.GetUnitCount(), 5u);

  // An upper bound of 0 does not mean a length of zero: the search still reaches the two units D
  // E.
  TextSegment two = s.TakeLongestSuffixWhere(&TwoUnits, nullptr, *p.parser, 0, 1);
  EXPECT_EQ(Units(two.GetMatchText()), u"D E");
  EXPECT_EQ(Units(s.GetMatchText()), u"A B C");
  TextSegment first = s.TakeShortestPrefixWhere(&TwoUnits, nullptr, *p.parser);
  EXPECT_EQ(Units(first.GetMatchText()), u"A B");
  EXPECT_EQ(Units(s.GetMatchText()), u"C");

  TextSegment r = p.AddText(u"W X Y Z");
  TokenRange range = TokenRange::ConstructSub(r, 0, 4);
  TokenRange tail = range.TakeShortestSuffixWhere(&TwoUnits, nullptr, *p.parser);
  EXPECT_EQ(Units(tail.GetMatchText()), u"Y Z");
  EXPECT_EQ(range.GetCount(), 2u);
  g_seen.clear();
  TokenRange missing = range.TakeShortestPrefixWhere(&RecordNone, nullptr, *p.parser);
  EXPECT_EQ(g_seen, (std::vector<std::u16string>{u"W", u"W X"}));
  EXPECT_TRUE(missing.IsEmpty());
  EXPECT_EQ(range.GetCount(), 2u);
}

TEST(RangeMatchingTest, InfixTakesTheLeftmostLongestRun) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"A B C D");
  TextSegment before, after;
  // IsCD accepts nothing but C D, so the runs starting at A and B fail before it is found. The
  // source is divided among before, match and after, and ends up empty.
  TextSegment match = s.TakeLongestInfixWhere(&IsCD, before, after, nullptr, *p.parser, 0, 1);
  EXPECT_EQ(Units(match.GetMatchText()), u"C D");
  EXPECT_EQ(Units(before.GetMatchText()), u"A B");
  EXPECT_TRUE(after.HasNoUnits());
  EXPECT_TRUE(s.HasNoUnits());
  EXPECT_EQ(s.GetCount(), 0u);

  TextSegment t = p.AddText(u"E F");
  // Both outputs start as copies of t, so the test can see them emptied when nothing matches while
  // t keeps its two units.
  TextSegment b2 = t, a2 = t;
  TextSegment nothing = t.TakeLongestInfixWhere(&IsCD, b2, a2, nullptr, *p.parser, 0, 1);
  EXPECT_TRUE(nothing.HasNoUnits());
  EXPECT_EQ(b2.GetCount(), 0u);
  EXPECT_EQ(a2.GetCount(), 0u);
  EXPECT_EQ(t.GetUnitCount(), 2u);
}

TEST(RangeMatchingTest, RuleCombinatorTriesPassOneOverAllLengthsFirst) {
  ParserOnRegion p;
  // The lambda captures nothing and can still use a static local. That log outlives the test body,
  // so it is cleared first.
  static Trials trials;
  trials.clear();
  RangeRecognizeFunction rule = [](TextSegment& s, ParseWorkspace*, GeneralParser&,
                                   GrammarRunState&, std::uint32_t v) {
    trials.emplace_back(s.GetUnitCount(), v);
    s.AddHint(C_PC, 1);
    return v == 2 && s.GetUnitCount() == 2;
  };
  TextSegment s = p.AddText(u"A B C");
  TokenRange range = TokenRange::ConstructSub(s, 0, 3);
  TextSegment got = range.TakeLongestPrefixByRule(rule, nullptr, *p.parser, p.State());
  EXPECT_EQ(trials, (Trials{{3, 1}, {2, 1}, {1, 1}, {3, 2}, {2, 2}}));
  EXPECT_EQ(Units(got.GetMatchText()), u"A B");
  EXPECT_EQ(got.GetHintMask(), 0u);  // the rule's marks are not kept
  EXPECT_EQ(range.GetCount(), 1u);
  trials.clear();
  TokenRange empty = TokenRange::ConstructSub(s, 0, 0);
  // An empty range ends the search before the rule is called, so no trial is logged.
  EXPECT_TRUE(empty.TakeLongestPrefixByRule(rule, nullptr, *p.parser, p.State()).IsEmpty());
  EXPECT_TRUE(trials.empty());
}

// Splits: the comparator prefers the longer head.
int LongerHead(const RangeSplit& a, const RangeSplit& b) {
  // A positive value prefers a: heads of 3 and 1 tokens give 2. Casting before the subtraction
  // keeps it in signed arithmetic, so 1 and 3 give -2.
  return static_cast<int>(a.position) - static_cast<int>(b.position);
}
bool NotAtTwo(const RangeSplit& s) { return s.position != 2; }
// Every split ties; the head of two tokens beats the rest.
int AllTie(const RangeSplit&, const RangeSplit&) { return 0; }
int PreferTwo(const RangeSplit& a, const RangeSplit& b) {
  return (a.position == 2 ? 1 : 0) - (b.position == 2 ? 1 : 0);
}

// MatchAllAndSort tries the cuts inside a range, matching the head and the tail each against its
// own grammar, then leaves the best head in the range and the rest in tail. Both rules here accept
// anything, so the filter and the comparator decide. Four tokens have cuts at 1, 2 and 3.
TEST(RangeMatchingTest, BestSplit) {
  SyntheticRules rules;
  Trials heads, tails;
  rules.Add(PostalCodeGrammar, 1, Recording(heads, [](std::uint64_t, std::uint32_t) { return true; }));
  rules.Add(ResidueGrammar, 1, Recording(tails, [](std::uint64_t, std::uint32_t) { return true; }));
  ParserOnRegion p(rules);
  p.SetList(PostalCodeGrammar, {1});
  p.SetList(ResidueGrammar, {1});

  TextSegment s = p.AddText(u"A B C D");
  TokenRange range = TokenRange::ConstructSub(s, 0, 4);
  TokenRange tail;
  ASSERT_TRUE(range.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, nullptr,
                                    &LongerHead, true));
  EXPECT_EQ(Units(range.GetMatchText()), u"A B C");
  EXPECT_EQ(Units(tail.GetMatchText()), u"D");
  EXPECT_EQ(range.GetHintMask(), C_PC);  // the head keeps its grammar's marks

  TextSegment t = p.AddText(u"E F G H");
  TokenRange filtered = TokenRange::ConstructSub(t, 0, 4);
  ASSERT_TRUE(filtered.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, &NotAtTwo,
                                       &LongerHead, true));
  EXPECT_EQ(filtered.GetCount(), 3u);

  heads.clear();
  tails.clear();
  TextSegment two = p.AddText(u"I J");
  TokenRange pair = TokenRange::ConstructSub(two, 0, 2);
  ASSERT_TRUE(pair.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, nullptr,
                                   &LongerHead, true));
  // Two tokens have a single cut, and each side is tried just once, with one unit.
  EXPECT_EQ(heads, (Trials{{1, 1}}));
  EXPECT_EQ(tails, (Trials{{1, 1}}));

  // One scan in cut order: among ties the latest cut wins; a greater split
  // wins wherever it stands.
  TextSegment ties = p.AddText(u"L M N O");
  TokenRange tied = TokenRange::ConstructSub(ties, 0, 4);
  ASSERT_TRUE(tied.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, nullptr, &AllTie,
                                   true));
  EXPECT_EQ(tied.GetCount(), 3u);
  TokenRange preferred = TokenRange::ConstructSub(ties, 0, 4);
  ASSERT_TRUE(preferred.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, nullptr,
                                        &PreferTwo, true));
  EXPECT_EQ(preferred.GetCount(), 2u);
  EXPECT_EQ(Units(tail.GetMatchText()), u"N O");

  TextSegment one = p.AddText(u"K");
  TokenRange single = TokenRange::ConstructSub(one, 0, 1);
  // tail is filled beforehand to show that a range of one token, which has no inner cut, not only
  // fails but also clears it.
  tail = pair;
  EXPECT_FALSE(single.MatchAllAndSort(tail, PostalCodeGrammar, ResidueGrammar, nullptr,
                                      &LongerHead, true));
  EXPECT_EQ(tail.GetCount(), 0u);
}

TEST(RangeMatchingTest, ApplyTableEntriesAreTheSegmentEntries) {
  EXPECT_TRUE(CheckSubGrammarApplyTable());
  SyntheticRules rules;
  rules.Add(ResidueGrammar, 1, SyntheticRules::AcceptText(u"X", 0x100000, 100));
  ParserOnRegion p(rules);
  p.SetList(ResidueGrammar, {1});
  TextSegment s = p.AddText(u"X");
  // Method number 14 is the residue grammar, for which rule 1 is registered. Match writes the
  // rule's hint into the segment, while Test on a new segment over the same text gives the answer
  // and leaves hint and score at 0.
  EXPECT_TRUE(s.MatchSubGrammar14(1, false));
  EXPECT_EQ(s.GetHintMask(), 0x100000u);
  TextSegment t = TextSegment::ConstructFromRange(s);
  EXPECT_TRUE(t.TestSubGrammar14(1, false));  // from the memo
  EXPECT_EQ(t.GetHintMask(), 0u);
  EXPECT_EQ(t.GetScore(), 0);
  TokenRange r = TokenRange::ConstructSub(s, 0, 1);
  // The first argument is the rule id: 1 is registered and accepts X, 2 is not registered and
  // fails.
  EXPECT_TRUE(r.TryRuleOfGrammar14(1, 1, false));
  EXPECT_FALSE(r.TryRuleOfGrammar14(2, 1, false));
}

}  // namespace
}  // namespace QV
