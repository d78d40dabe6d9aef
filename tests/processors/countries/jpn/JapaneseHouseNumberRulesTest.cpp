// The house-number rules of the Japanese processor: a number street as the
// house number, as the lower level or with the block area as its name; two
// number levels joined with a dash; a number level moved into the parts.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

using namespace JapaneseRules;

class JapaneseHouseNumberRulesTest : public JapaneseRulesFixture {
 protected:
  // Depth 5: the copies get no rules of their own. The block area comes
  // before the district in the entry order.
  CandidateRecord& NumberCandidate(RulesProbeJPN& p, const char* block) {
    CandidateRecord& c = p.AddRunCandidate();
    AddLocality(c, 1, "札幌市");
    if (block != nullptr) AddLocality(c, 3, block);
    AddLocality(c, 2, "中央区");
    c.m_ui64RuleDepth = 5;
    return c;
  }
  std::uint64_t Run(RulesProbeJPN& p, CandidateRecord& c) {
    const std::uint64_t s1 = AddStreet(c, 0x1, "12");
    EXPECT_FALSE(p.RuleNumberStreetAndBlock(c, s1, c.FindLocalityEntryByLevel(2, false),
                                            c.FindLocalityEntryByLevel(4, false)));
    return s1;
  }
};

TEST_F(JapaneseHouseNumberRulesTest, NumberStreetGivesThreeReadings) {
  auto p = MakeWith();
  CandidateRecord& c = NumberCandidate(*p, "本郷");
  const std::uint64_t s1 = Run(*p, c);
  ASSERT_EQ(p->CopyCount(), 3u);
  // 1: the house number of S1.
  EXPECT_EQ(StreetPart(p->Copy(0), s1), "12");
  EXPECT_EQ(StreetList(p->Copy(0), s1, 2), "");
  // 2: S1 on level 2 under a new empty level 1 (sorted first).
  const CandidateRecord& n2 = p->Copy(1);
  ASSERT_EQ(n2.GetStreetCount(), 2u);
  EXPECT_EQ(n2.GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(StreetList(n2, 1, 2), "12");
  EXPECT_EQ(n2.GetStreetLevel(1), 2u);
  // 3: the block area is the street's name, the district moves to level 3
  // (found again after the block area left the entries).
  const CandidateRecord& n3 = p->Copy(2);
  EXPECT_EQ(StreetList(n3, s1, 2), "本郷");
  EXPECT_EQ(StreetPart(n3, s1), "12");
  EXPECT_EQ(LocalityAt(n3, 3), "中央区");
  EXPECT_EQ(LocalityAt(n3, 2), "<none>");
  for (std::uint64_t i = 0; i < 3; ++i) EXPECT_EQ(Set2(p->Copy(i)), RuleValue(kNumberStreetAndBlock));
  EXPECT_FALSE(c.IsActive()) << "a block area without 条 closes the given candidate";
}

TEST_F(JapaneseHouseNumberRulesTest, ThirdReadingNeedsAnUnknownBlockArea) {
  struct Case {
    const char* block;
    std::uint64_t copies;
    bool open;
  };
  const Case cases[] = {
      {"十条", 3, true},     // a jō block area keeps the given candidate
      {"AZAKAMI", 2, true},  // a romanised aza never moves into the street
      {"OSHIAGE", 2, true},  // a known block-area name
      {nullptr, 2, true},    // no block area
  };
  Name(3, "OSHIAGE", {4});
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = NumberCandidate(*p, k.block);
    Run(*p, c);
    EXPECT_EQ(p->CopyCount(), k.copies) << (k.block ? k.block : "none");
    EXPECT_EQ(c.IsActive(), k.open) << (k.block ? k.block : "none");
  }
}

TEST_F(JapaneseHouseNumberRulesTest, NumberStreetRuleWantsDigits) {
  auto p = MakeWith();
  CandidateRecord& c = NumberCandidate(*p, "本郷");
  const std::uint64_t s1 = AddStreet(c, 0x1, "本通");
  EXPECT_FALSE(p->RuleNumberStreetAndBlock(c, s1, 2, 1));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(JapaneseHouseNumberRulesTest, TwoNumberLevelsJoinWithADash) {
  struct Case {
    const char* s1Name;
    const char* s1Part;
    const char* joined;
  };
  const Case cases[] = {{nullptr, "5", "7-5"}, {"5", nullptr, "7"}};
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    const std::uint64_t s1 = AddStreet(c, 0x1, k.s1Name, k.s1Part);
    const std::uint64_t s2 = AddStreet(c, 0x2, "7");
    for (std::uint32_t slot = 0; slot < 4; ++slot) c.SetSeparatorCode(4 + slot, slot);
    EXPECT_FALSE(p->RuleJoinNumberLevels(c, s1, s2)) << k.joined;
    ASSERT_EQ(p->CopyCount(), 1u) << k.joined;
    const CandidateRecord& n = p->Copy(0);
    // The former level-2 street leads with the joined number.
    EXPECT_EQ(n.GetStreetLevel(0), 1u);
    EXPECT_EQ(StreetPart(n, 0), k.joined);
    EXPECT_EQ(StreetList(n, 0, 2), "");
    EXPECT_EQ(n.GetStreetLevel(1), 2u);
    EXPECT_EQ(n.GetStreetPartCount(1), 0u);
    EXPECT_EQ(n.GetSeparatorCode(4), 4u);
    EXPECT_EQ(n.GetSeparatorCode(5), 6u);
    EXPECT_EQ(n.GetSeparatorCode(6), 7u);
    EXPECT_EQ(Set2(n), RuleValue(kJoinNumberLevels));
  }
}

TEST_F(JapaneseHouseNumberRulesTest, JoinRefusesWordsAndTheSubBuildingsNumber) {
  {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    const std::uint64_t s1 = AddStreet(c, 0x1, nullptr, "5");
    const std::uint64_t s2 = AddStreet(c, 0x2, "本通");
    EXPECT_FALSE(p->RuleJoinNumberLevels(c, s1, s2));
    EXPECT_EQ(p->CopyCount(), 0u);
  }
  auto p = MakeWith();
  CandidateRecord& c = p->AddRunCandidate();
  const std::uint64_t s1 = AddStreet(c, 0x1, nullptr, "5");
  const std::uint64_t s2 = AddStreet(c, 0x2, "7");
  const std::uint64_t sb = c.AddSubBuildingEntry(1, 0, 0);
  c.SetSubBuildingElementListText(sb, 1, U8("5"));
  c.SetSubBuildingTokenInfo3(sb, 3);
  c.SetStreetTokenInfo3(s1, 3);
  EXPECT_FALSE(p->RuleJoinNumberLevels(c, s1, s2));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(JapaneseHouseNumberRulesTest, NumberLevelMovesIntoTheParts) {
  {
    // No level-1 street: a new one (0x41) takes the number; S2 goes.
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    const std::uint64_t s2 = AddStreet(c, 0x2, "7");
    EXPECT_FALSE(p->RuleNumberStreetToPart(c, AddressRecord::kNotFound, s2));
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& n = p->Copy(0);
    ASSERT_EQ(n.GetStreetCount(), 1u);
    EXPECT_EQ(n.GetStreetLevelFlags(0), 0x41u);
    EXPECT_EQ(n.GetStreetAttr2(0), 1u);
    EXPECT_EQ(StreetPart(n, 0), "7");
  }
  {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    const std::uint64_t s1 = AddStreet(c, 0x1, "本通");
    const std::uint64_t s2 = AddStreet(c, 0x2, "7");
    EXPECT_FALSE(p->RuleNumberStreetToPart(c, s1, s2));
    ASSERT_EQ(p->CopyCount(), 1u);
    ASSERT_EQ(p->Copy(0).GetStreetCount(), 1u);
    EXPECT_EQ(StreetPart(p->Copy(0), 0), "7");
    EXPECT_EQ(StreetList(p->Copy(0), 0, 2), "本通");
  }
  auto p = MakeWith();
  CandidateRecord& c = p->AddRunCandidate();
  EXPECT_FALSE(p->RuleNumberStreetToPart(c, AddressRecord::kNotFound, AddStreet(c, 0x2, "7A")));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(JapaneseHouseNumberRulesTest, PartsOfTheStreetBecomeANumberLevel) {
  auto p = MakeWith();
  CandidateRecord& c = p->AddRunCandidate();
  c.m_ui64RuleDepth = 5;
  const std::uint64_t s1 = AddStreet(c, 0x1, "本通", "5");
  EXPECT_FALSE(p->RuleSplitStreetParts(c, s1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(n.GetStreetPartCount(s1), 0u);
  ASSERT_EQ(n.GetStreetCount(), 2u);
  EXPECT_EQ(n.GetStreetLevelFlags(1), 0x42u);
  EXPECT_EQ(StreetList(n, 1, 2), "5");
}

}  // namespace
}  // namespace QV::ProcessorTesting
