// The block-area rules of the Japanese processor: numerals to digits, the
// small ke, the area prefixes, the block area as a street and its tail as
// the start of the house number.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

using namespace JapaneseRules;

class JapaneseLocalityTextRulesTest : public JapaneseRulesFixture {
 protected:
  // A run candidate at depth 5 (its copies get no rules of their own) with
  // a municipality and the block area `block` (entry 1).
  CandidateRecord& BlockCandidate(RulesProbeJPN& p, const char* block) {
    CandidateRecord& c = p.AddRunCandidate();
    AddLocality(c, 1, "札幌市");
    AddLocality(c, 3, block);
    c.m_ui64RuleDepth = 5;
    return c;
  }
  static std::vector<std::string> BlockAreas(RulesProbeJPN& p) {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < p.CopyCount(); ++i) out.push_back(LocalityAt(p.Copy(i), 3));
    return out;
  }
};

TEST_F(JapaneseLocalityTextRulesTest, NumeralsBeforeJoAndChomeBecomeDigits) {
  struct Case {
    const char* block;
    std::vector<std::string> copies;
  };
  const Case cases[] = {
      {"十二条三丁目", {"12条３丁目", "１２条三丁目", "十二条３丁目"}},
      {"十条三丁目", {"10条３丁目", "１０条三丁目", "十条３丁目"}},
      {"三丁目十条", {"3丁目１０条", "３丁目十条", "三丁目１０条"}},
      {"三丁目", {"３丁目"}},
      {"十二条", {"１２条"}},
      {"３丁目", {"３丁目"}},
      {"3丁目", {"３丁目"}},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = BlockCandidate(*p, k.block);
    EXPECT_FALSE(p->RuleBlockNumeralsToDigits(c, 1)) << k.block;
    EXPECT_EQ(BlockAreas(*p), k.copies) << k.block;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      EXPECT_EQ(Set2(p->Copy(i)), RuleValue(kBlockNumeralsToDigits)) << k.block;
      EXPECT_EQ(p->Copy(i).GetLocalityLevel(1), 3u) << k.block;
    }
    EXPECT_EQ(LocalityAt(c, 3), k.block) << "the given candidate is unchanged";
  }
}

TEST_F(JapaneseLocalityTextRulesTest, NumeralRuleRefusesRomanisedAndNumberlessBlocks) {
  for (const char* block : {"3CHOME", "KAMI", "中央"}) {
    auto p = MakeWith();
    EXPECT_FALSE(p->RuleBlockNumeralsToDigits(BlockCandidate(*p, block), 1)) << block;
    EXPECT_EQ(p->CopyCount(), 0u) << block;
  }
}

TEST_F(JapaneseLocalityTextRulesTest, AllDigitBlockAreaWidensTheStreetName) {
  auto p = MakeWith();
  CandidateRecord& c = BlockCandidate(*p, "3丁目");
  const std::uint64_t s = AddStreet(c, 0x1, "5");
  EXPECT_FALSE(p->RuleBlockNumeralsToDigits(c, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetList(p->Copy(0), s, 2), "５");
  EXPECT_EQ(StreetList(c, s, 2), "5");
}

TEST_F(JapaneseLocalityTextRulesTest, SmallKeAndAreaPrefixes) {
  struct Case {
    const char* block;
    bool ke;  // the ke rule, else the prefix rule
    const char* copy;  // nullptr: refused
  };
  const Case cases[] = {
      {"ケ丘ヶ", true, "ヶ丘ヶ"},  {"ヶ丘", true, "ケ丘"},      {"丘", true, nullptr},
      {"AZAKAMIAZA", false, "KAMI"}, {"KAMIAZA", false, nullptr}, {"大字本郷大字", false, "本郷"},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = BlockCandidate(*p, k.block);
    const bool r = k.ke ? p->RuleSwapSmallKe(c, 1) : p->RuleStripAreaPrefix(c, 1);
    EXPECT_FALSE(r) << k.block;
    if (k.copy == nullptr) {
      EXPECT_EQ(p->CopyCount(), 0u) << k.block;
    } else {
      ASSERT_EQ(p->CopyCount(), 1u) << k.block;
      EXPECT_EQ(LocalityAt(p->Copy(0), 3), k.copy) << k.block;
      EXPECT_EQ(Set2(p->Copy(0)), RuleValue(k.ke ? kSwapSmallKe : kStripAreaPrefix));
    }
  }
}

TEST_F(JapaneseLocalityTextRulesTest, BlockAreaBecomesAStreetUnlessItIsANumber) {
  {
    auto p = MakeWith();
    EXPECT_FALSE(p->RuleLocalityToStreet(BlockCandidate(*p, "本郷"), 1));
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(LocalityAt(n, 3), "<none>");
    ASSERT_EQ(n.GetStreetCount(), 1u);
    EXPECT_EQ(n.GetStreetLevelFlags(0), 0x41u);
  }
  auto p = MakeWith();
  EXPECT_FALSE(p->RuleLocalityToStreet(BlockCandidate(*p, "12"), 1));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(JapaneseLocalityTextRulesTest, TailOfTheBlockAreaStartsTheHouseNumber) {
  // 東3丁目: a cut through the chome number is refused (n = 1, 2); n = 3
  // gives the block area 東 and 3丁目 in front of the street name.
  auto p = MakeWith();
  CandidateRecord& c = BlockCandidate(*p, "東3丁目");
  const std::uint64_t s = AddStreet(c, 0x1, "本通", nullptr, "本通");
  EXPECT_FALSE(p->SplitLocalityTail(c, 1, 1, 3));
  EXPECT_FALSE(p->SplitLocalityTail(c, 1, 2, 3));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_TRUE(p->SplitLocalityTail(c, 1, 3, 3));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(LocalityAt(n, 3), "東");
  EXPECT_EQ(StreetList(n, s, 2), "3丁目");
  // The old whole street text became the number of street entry 0.
  EXPECT_EQ(StreetPart(n, 0), "本通");
  EXPECT_EQ(Set2(n), RuleValue(kLocalityTailToNumber));

  // Without a level-1 street the tail becomes one.
  auto q = MakeWith();
  EXPECT_TRUE(q->SplitLocalityTail(BlockCandidate(*q, "中央本町"), 1, 2, 3));
  ASSERT_EQ(q->CopyCount(), 1u);
  EXPECT_EQ(LocalityAt(q->Copy(0), 3), "中央");
  EXPECT_EQ(StreetList(q->Copy(0), 0, 2), "本町");
}

TEST_F(JapaneseLocalityTextRulesTest, ShortBlockAreasAndNumbersAreNeverSplit) {
  struct Case {
    const char* block;
    std::int32_t n;
  };
  const Case cases[] = {{"東本町", 1}, {"東本町", 2}, {"東12番", 2}, {"東12条", 1},
                        {"本町12条", 2}, {"中央本町", 4}};
  for (const Case& k : cases) {
    auto p = MakeWith();
    EXPECT_FALSE(p->SplitLocalityTail(BlockCandidate(*p, k.block), 1, k.n, 3)) << k.block;
    EXPECT_EQ(p->CopyCount(), 0u) << k.block;
  }
}

TEST_F(JapaneseLocalityTextRulesTest, TailRuleTriesThreeLengthsAndNeedsTheFirst) {
  auto p = MakeWith();
  // One to three characters off 中央本町: three copies.
  EXPECT_FALSE(p->RuleLocalityTailToNumber(BlockCandidate(*p, "中央本町"), 1));
  EXPECT_EQ(BlockAreas(*p), (std::vector<std::string>{"中央本", "中央", "中"}));
  // Romanised: refused whole.
  auto q = MakeWith();
  EXPECT_FALSE(q->RuleLocalityTailToNumber(BlockCandidate(*q, "CHUOHONCHO"), 1));
  EXPECT_EQ(q->CopyCount(), 0u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
