// The Japanese rule dispatcher: the order in which it offers the rules (by
// rules that only record their calls), the rule bits that withhold rules,
// the ends of the chain, and the frame every rule shares: the history test
// and the candidate limit.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

using namespace JapaneseRules;

// Runs the dispatcher, ApplyCountryRules, over candidates built entry by entry and checks which
// rules it offers and when it stops. The ordering tests use SpyProcessorJPN, whose rules only log
// their names, so Build turns a Shape into a candidate and the log is compared with the expected
// calls. The later tests run the real rules, which append copies to the added candidates and
// record their bits in rule set 2. That history and the shared candidate count decide whether a
// further copy is made.
class JapaneseRuleDispatcherTest : public JapaneseRulesFixture {};

// One row of the ordering test: what the candidate holds, the rule bits it already carries, and
// the exact calls expected.
struct Shape {
  const char* name;
  // l1Empty counts only together with l1, s1Parts only together with s1, and noStreets overrides
  // both s1 and s2.
  bool l1, l1Empty, l2, l3, s1, s1Parts, s2, noStreets;
  std::uint64_t bits;
  std::vector<std::string> calls;
};

// A candidate of the shape: localities and streets as asked.
void Build(CandidateRecord& c, const Shape& s) {
  // With l1Empty the level-1 entry exists but has no text, which is not the same as having no
  // entry: the last shape needs it to be offered RuleSwapCityLevels.
  if (s.l1) {
    const std::uint64_t l = c.AddLocalityEntry(1);
    if (!s.l1Empty) c.SetLocalityElementListText(l, 1, U8("京都市"));
  }
  if (s.l2) c.SetLocalityElementListText(c.AddLocalityEntry(2), 1, U8("中京区"));
  // Localities are added by level flag, not level number: 4 is level 3, the block area.
  if (s.l3) c.SetLocalityElementListText(c.AddLocalityEntry(4), 1, U8("三丁目"));
  if (!s.noStreets && s.s1) {
    const std::uint64_t st = c.AddStreetEntry(1, 0, 0);
    if (s.s1Parts) {
      c.SetStreetPartElementListText(st, c.AddStreetPart(st, 0, 0), 0, U8("5"));
    } else {
      c.SetStreetElementListText(st, 7, U8("12"));
    }
  }
  if (!s.noStreets && s.s2) c.SetStreetElementListText(c.AddStreetEntry(2, 0, 0), 7, U8("7"));
  // Presets the rule history, so the candidate looks like a copy that earlier rules have made.
  c.m_aui64RuleSets[2] = s.bits;
}

TEST_F(JapaneseRuleDispatcherTest, OffersTheRulesInTheirOrder) {
  // The 0x1000 and 0x2000 shapes differ only in their bits. The first is offered
  // RuleNumberStreetToPart but not RuleJoinNumberLevels, the second the reverse, so neither rule
  // can undo the other's work on a copy.
  const std::vector<Shape> shapes = {
      {"all levels, S1 without parts, no S2", true, false, true, true, true, false, false, false, 0,
       {"RuleKyotoChome", "RuleResplitLocalities", "RuleNumberStreetAndBlock",
        "RuleMergeStreetIntoBlock", "RuleBlockNumeralsToDigits", "RuleSwapSmallKe",
        "RuleLocalityTailToNumber", "RuleStripAreaPrefix"}},
      {"no level-1 locality: step 1 skipped", false, false, true, true, true, false, false, false, 0,
       {"RuleNumberStreetAndBlock", "RuleMergeStreetIntoBlock", "RuleBlockNumeralsToDigits",
        "RuleSwapSmallKe", "RuleLocalityTailToNumber", "RuleStripAreaPrefix"}},
      {"S1 with parts", false, false, false, true, true, true, false, false, 0,
       {"RuleSplitStreetParts", "RuleStreetToLocality", "RuleMergeStreetIntoBlock",
        "RuleBlockNumeralsToDigits", "RuleSwapSmallKe", "RuleLocalityTailToNumber",
        "RuleStripAreaPrefix"}},
      {"a copy of 0x1000: no step 3, no join", false, false, true, true, true, false, true, false,
       0x1000,
       {"RuleMergeStreetIntoBlock", "RuleNumberStreetToPart", "RuleBlockNumeralsToDigits",
        "RuleSwapSmallKe", "RuleLocalityTailToNumber", "RuleStripAreaPrefix"}},
      {"a copy of 0x2000: no number to part", false, false, true, true, true, false, true, false,
       0x2000,
       {"RuleMergeStreetIntoBlock", "RuleJoinNumberLevels", "RuleBlockNumeralsToDigits",
        "RuleSwapSmallKe", "RuleLocalityTailToNumber", "RuleStripAreaPrefix"}},
      {"a copy of 0x4: no tail to number", false, false, false, true, false, false, false, true,
       0x4,
       {"RuleBlockNumeralsToDigits", "RuleSwapSmallKe", "RuleLocalityToStreet",
        "RuleStripAreaPrefix"}},
      {"S2 alone", false, false, false, false, false, false, true, false, 0,
       {"RuleNumberStreetToPart"}},
      {"empty level 1 and a district, no street", true, true, true, false, false, false, false,
       true, 0, {"RuleResplitLocalities", "RuleSwapCityLevels", "RuleSplitFourCharDistrict"}},
  };
  for (const Shape& shape : shapes) {
    // A new spy for each shape, because the call log is never cleared.
    auto p = MakeWith<SpyProcessorJPN>();
    CandidateRecord& c = p->AddRunCandidate();
    Build(c, shape);
    EXPECT_FALSE(p->ApplyCountryRules(c)) << shape.name;
    EXPECT_EQ(p->calls, shape.calls) << shape.name;
  }
}

TEST_F(JapaneseRuleDispatcherTest, VariantKeysOfferTheMachiRule) {
  auto p = MakeWith<SpyProcessorJPN>();
  p->UseVariantKeys(true);
  CandidateRecord& c = p->AddRunCandidate();
  // Same shape as the 0x4 row above, whose chain ends with RuleStripAreaPrefix; with variant keys
  // on, one more rule follows it.
  Build(c, {"", false, false, false, true, false, false, false, true, 0x4, {}});
  p->ApplyCountryRules(c);
  EXPECT_EQ(p->calls.back(), "RuleDropMachiSuffix");
}

TEST_F(JapaneseRuleDispatcherTest, ATrueRuleEndsTheChainAndAClosedCandidateStops) {
  const Shape all = {"", true, false, true, true, true, false, false, false, 0, {}};
  {
    auto p = MakeWith<SpyProcessorJPN>();
    p->answers["RuleNumberStreetAndBlock"] = true;
    CandidateRecord& c = p->AddRunCandidate();
    Build(c, all);
    EXPECT_TRUE(p->ApplyCountryRules(c));
    // The rule is third in this shape's order, so a last entry with its name shows that nothing
    // was offered after it.
    EXPECT_EQ(p->calls.back(), "RuleNumberStreetAndBlock");
  }
  {
    auto p = MakeWith<SpyProcessorJPN>();
    // The spy closes the candidate but answers false, so the chain stops on the inactive flag
    // alone and the result stays false.
    p->closes["RuleKyotoChome"] = true;
    CandidateRecord& c = p->AddRunCandidate();
    Build(c, all);
    EXPECT_FALSE(p->ApplyCountryRules(c));
    EXPECT_EQ(p->calls, std::vector<std::string>{"RuleKyotoChome"});
  }
  {
    // Rules whose answer is not used do not end the chain.
    auto p = MakeWith<SpyProcessorJPN>();
    p->answers["RuleMergeStreetIntoBlock"] = true;
    CandidateRecord& c = p->AddRunCandidate();
    Build(c, all);
    EXPECT_FALSE(p->ApplyCountryRules(c));
    EXPECT_EQ(p->calls.back(), "RuleStripAreaPrefix");
  }
}

TEST_F(JapaneseRuleDispatcherTest, TheRuleTableGivesEachRuleItsBit) {
  std::uint32_t all = 0;
  for (std::uint32_t i = 0; i < kRuleCount; ++i) {
    EXPECT_EQ(kTable[i].value, 1u << kTable[i].bit) << kTable[i].method;
    all |= kTable[i].value;
  }
  // 0x1FFFE has bits 1 to 16 set and bit 0 clear. A bit left without a rule, or a rule on a bit
  // outside that range, fails here.
  EXPECT_EQ(all, 0x1FFFEu);
}

// A candidate whose block area has both ケ and the AZA prefix: two rules
// apply in either order.
CandidateRecord& TwoRuleCandidate(RulesProbeJPN& p) {
  CandidateRecord& c = p.AddRunCandidate();
  c.SetLocalityElementListText(c.AddLocalityEntry(1), 1, U8("KYOTOSHI"));
  // This is the second locality entry, hence the index 1 passed to the rules below.
  c.SetLocalityElementListText(c.AddLocalityEntry(4), 1, U8("AZAケ丘"));
  c.m_ui64RuleDepth = 5;  // the copies get no rules of their own
  return c;
}

TEST_F(JapaneseRuleDispatcherTest, TheSecondOrderOfTwoRulesIsRefusedBeforeCopying) {
  auto p = MakeWith();
  CandidateRecord& c = TwoRuleCandidate(*p);
  EXPECT_FALSE(p->RuleSwapSmallKe(c, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  // Applied to the first copy, not to c, so the two bits add up in one history and the depth goes
  // from 5 through 6 to 7.
  EXPECT_FALSE(p->RuleStripAreaPrefix(p->Copy(0), 1));
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(Set2(p->Copy(1)), RuleValue(kSwapSmallKe) | RuleValue(kStripAreaPrefix));
  EXPECT_EQ(LocalityAt(p->Copy(1), 3), "ヶ丘");
  EXPECT_EQ(p->Copy(1).m_ui64RuleDepth, 7u);

  EXPECT_FALSE(p->RuleStripAreaPrefix(c, 1));
  ASSERT_EQ(p->CopyCount(), 3u);
  // Copy 2 carries only the prefix bit. Adding the ke bit would give the same set as copy 1, since
  // a set of bits keeps no order, so the count stays at 3.
  EXPECT_FALSE(p->RuleSwapSmallKe(p->Copy(2), 1));
  EXPECT_EQ(p->CopyCount(), 3u);
  // A closed candidate is refused too.
  c.m_bActive = 0;
  EXPECT_FALSE(p->RuleBlockNumeralsToDigits(c, 1));
  EXPECT_EQ(p->CopyCount(), 3u);
}

TEST_F(JapaneseRuleDispatcherTest, TheCandidateLimitEndsTheChainWithinThirtyOne) {
  // Counting the one run candidate, 29 fillers make 30 and leave room for one copy; 30 fillers
  // make 31 and leave none. Both end with 30 added candidates.
  for (std::uint64_t fillers : {29u, 30u}) {
    auto p = MakeWith();
    CandidateRecord& c = TwoRuleCandidate(*p);
    // Undoes the depth of 5, so that the limit and not the depth has to hold the number of copies
    // down.
    c.m_ui64RuleDepth = 0;
    // Bit 20 lies above the table's bits, so no filler's history can equal one that the rules
    // build and cause a refusal for that reason.
    for (std::uint64_t i = 0; i < fillers; ++i) p->AddRuleCandidate(0x100000u + i);
    EXPECT_TRUE(p->ApplyCountryRules(c)) << fillers;
    EXPECT_LE(p->m_candidates.Count() + p->CopyCount(), 31u) << fillers;
    EXPECT_EQ(p->CopyCount(), 30u) << fillers;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
