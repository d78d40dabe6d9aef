// The candidate rules on locality and province entries.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::RuleProbe;

// Checks the rules that join, drop, swap or convert locality and province entries by calling one
// rule directly on a hand-built candidate. A test makes a RuleProbe for a country, fills a
// candidate from NewCandidate and reads the copies the probe gathered. The rules return false with
// or without a copy, so the outcome shows in CopyCount, in Copy(i) and, for the South African
// rule, in whether the source stays active. Copies pile up in a probe, so the table tests build a
// new one per case. The last two tests need a word database, which their fixture installs before
// the probe exists.
class CandidateRulesProvincesTest : public CandidateRuleTest {
 protected:
  // Flags hold one bit per level: 0x1 is the first level, 0x2 the second. The order lands in
  // token2 and the origin in token3, where the rules find them.
  std::uint64_t AddLocality(CandidateRecord& c, std::uint32_t flags, const char* name,
                            std::int64_t order = 0, std::uint32_t origin = 4) {
    const std::uint64_t l = c.AddLocalityEntry(flags);
    c.SetLocalityElementListText(l, 1, T(name));
    c.localityEntries.At(l).fields.token1 = 3;
    c.localityEntries.At(l).fields.token2 = order;
    c.localityEntries.At(l).fields.token3 = origin;
    return l;
  }
};

// Order 2 beats order 5, so PRAHA leads although it is the second entry and the second index
// passed to the rule.
TEST_F(CandidateRulesProvincesTest, CzechLocalitiesJoinInInputOrder) {
  RuleProbe p(Arguments(Country::kCZE, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  AddLocality(c, 0x1, "MESTO", 5);
  AddLocality(c, 0x2, "PRAHA", 2);
  EXPECT_FALSE(p.RuleCZEJoinLocalities(c, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  ASSERT_EQ(p.Copy(0).localityEntries.Count(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetLocalityElementList(0, 1)), "PRAHA MESTO");
}

// The whole name has to match once case and outer blanks are ignored, which is why NUEVO MEXICO
// stays.
TEST_F(CandidateRulesProvincesTest, MexicoIsDroppedFromTheLocalitiesInAnyCase) {
  const struct {
    const char* name;
    bool dropped;
  } cases[] = {{" mexico ", true}, {"MEXICO", true}, {"NUEVO MEXICO", false}};
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kMEX, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, k.name);
    AddLocality(c, 0x2, "PUEBLA");
    EXPECT_FALSE(p.RuleMEXDropMexicoLocality(c, 0));
    ASSERT_EQ(p.CopyCount(), k.dropped ? 1u : 0u) << k.name;
    if (!k.dropped) continue;
    ASSERT_EQ(p.Copy(0).localityEntries.Count(), 1u);
    EXPECT_EQ(S(p.Copy(0).GetLocalityElementList(0, 1)), "PUEBLA");
  }
}

// The last word counts as a number when it starts with a digit: 12 and 12B do, B12 does not.
TEST_F(CandidateRulesProvincesTest, LocalityEndingInANumberBecomesTheStreet) {
  const struct {
    const char* text;
    const char* name;
    const char* number;  // empty: no copy
  } cases[] = {
      {"KERKSTRAAT 12", "KERKSTRAAT", "12"},
      {"12B", "", "12B"},  // one word: an empty name
      {"KERKSTRAAT B12", "", ""},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kNLD, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    AddLocality(c, 0x1, "AMSTERDAM");
    AddLocality(c, 0x2, k.text, 7, 8);
    EXPECT_FALSE(p.RuleLocalityToStreet(c, 1));
    // The number, not the name, tells whether a copy is due, because 12B gives a copy with an
    // empty name.
    const bool copied = *k.number != 0;
    ASSERT_EQ(p.CopyCount(), copied ? 1u : 0u) << k.text;
    if (!copied) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.localityEntries.Count(), 1u);
    ASSERT_EQ(copy.streetEntries.Count(), 1u);
    EXPECT_EQ(copy.GetStreetLevelFlags(0), 0x41u);
    EXPECT_EQ(S(copy.GetStreetElementList(0, 2)), k.name);
    EXPECT_EQ(S(copy.GetStreetPartElementList(0, 0, 0)), k.number);
    // Order 7 and origin 8 differ from the helper's defaults 0 and 4, so a match proves that the
    // new street took them from the locality.
    EXPECT_EQ(copy.streetEntries.At(0).fields.token2, 7);
    EXPECT_EQ(copy.streetEntries.At(0).fields.token3, 8u);
  }
}

TEST_F(CandidateRulesProvincesTest, ProvincesExchangeLevelsUnlessOneIsEmpty) {
  RuleProbe p(Arguments(Country::kITA, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  c.SetProvinceElementListText(c.AddProvinceEntry(0x1), 0, T("LAZIO"));
  c.SetProvinceElementListText(c.AddProvinceEntry(0x2), 0, T("ROMA"));
  EXPECT_FALSE(p.RuleSwapProvinceLevels(c, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  // The texts change places while the levels stay in sequence: entry 0 now reads ROMA and is still
  // level 1.
  EXPECT_EQ(S(p.Copy(0).GetProvinceElementList(0, 0)), "ROMA");
  EXPECT_EQ(p.Copy(0).GetProvinceLevel(0), 1u);
  EXPECT_EQ(S(p.Copy(0).GetProvinceElementList(1, 0)), "LAZIO");

  CandidateRecord& d = p.NewCandidate();
  d.SetProvinceElementListText(d.AddProvinceEntry(0x1), 0, T("LAZIO"));
  d.AddProvinceEntry(0x2);
  d.m_aui64RuleSets[0] = 1;
  EXPECT_FALSE(p.RuleSwapProvinceLevels(d, 0, 1));
  // The one copy is the one made from c; the empty second province of d added none.
  EXPECT_EQ(p.CopyCount(), 1u);
}

class ReferenceLocalityRulesTest : public CandidateRulesProvincesTest {
 protected:
  // The keys are added before UseDatabase receives the writer, and gtest runs this before the test
  // body builds its probe.
  void SetUp() override {
    writer.AddKey(0, "SANDTON", {1}, {1});
    writer.AddKey(0, "SANDHURST", {1}, {1});
    UseDatabase(writer, "ZAF5BI.MD");
  }
  Testing::ReferenceDataWriter writer;
};

TEST_F(ReferenceLocalityRulesTest, SouthAfricanAddInfoBecomesSuburbsOneRunOnly) {
  RuleProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  for (const char* info : {"SAND TON", "RIVONIA", "NORTH"}) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, T("MAIN"));
    c.SetStreetElementListText(s, 4, T("RD"));
    c.SetStreetElementListText(s, 9, T(info));
    c.streetEntries.At(s).fields.token3 = 4;
  }
  c.streetEntries.At(2).fields.token3 = 256;  // from the Street element: skipped
  EXPECT_FALSE(p.RuleZAFAddInfoToLocality(c, 3));
  ASSERT_EQ(p.CopyCount(), 2u);
  // One hit is enough to retire the source: SAND TON matches without its blank, although RIVONIA
  // is no key.
  EXPECT_FALSE(c.IsActive());  // SANDTON is a key of the word index
  // The index serves both as copy and as street: copy i took its suburb from street i and emptied
  // list 9 there.
  for (std::uint64_t i = 0; i < 2; ++i) {
    CandidateRecord& copy = p.Copy(i);
    ASSERT_EQ(copy.localityEntries.Count(), 1u);
    EXPECT_EQ(copy.GetLocalityLevelFlags(0), 0x2u);
    EXPECT_EQ(S(copy.GetStreetElementList(i, 9)), "");
    // The value is blanked but keeps its place in the list, so the count stays 1.
    EXPECT_EQ(copy.GetStreetElementList(i, 9).Count(), 1u);
  }
  EXPECT_EQ(S(p.Copy(0).GetLocalityElementList(0, 1)), "SAND TON");
  EXPECT_EQ(S(p.Copy(1).GetLocalityElementList(0, 1)), "RIVONIA");
}

// SAND begins both stored keys, yet the source stays active: a text of four characters is copied
// without retiring the candidate.
TEST_F(ReferenceLocalityRulesTest, ShortAddInfoIsCopiedButNeverLookedUp) {
  RuleProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(s, 4, T("RD"));
  c.SetStreetElementListText(s, 9, T("SAND"));
  EXPECT_FALSE(p.RuleZAFAddInfoToLocality(c, 1));
  EXPECT_EQ(p.CopyCount(), 1u);
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(p.RuleZAFAddInfoToLocality(c, 0));  // no street count
}

}  // namespace
}  // namespace QV
