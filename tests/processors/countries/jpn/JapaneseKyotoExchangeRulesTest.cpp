// The Kyoto block-area rule and the exchanges between the street and the
// block area of the Japanese processor.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

using namespace JapaneseRules;

class JapaneseKyotoExchangeRulesTest : public JapaneseRulesFixture {
 protected:
  void SetUp() override {
    Name(1, "京都市", {1});
    Name(3, "HONGO", {1});
    Name(3, "HONGOKITA", {1});
    Name(3, "12", {1});
  }
  // A Kyoto candidate (municipality `city`, block area `block`) at depth 5.
  CandidateRecord& Kyoto(RulesProbeJPN& p, const char* city, const char* block) {
    CandidateRecord& c = p.AddRunCandidate();
    c.m_ui64RuleDepth = 5;
    AddLocality(c, 1, city);
    AddLocality(c, 3, block);
    return c;
  }
  bool RunKyoto(RulesProbeJPN& p, CandidateRecord& c) {
    return p.RuleKyotoChome(c, Street(c, 1), 0, 1);
  }
};

TEST_F(JapaneseKyotoExchangeRulesTest, ChomeBeforeAKnownBlockAreaMovesIntoTheStreet) {
  struct Case {
    const char* block;
    const char* streetName;  // S1's name, nullptr: no S1
    const char* name;        // the copy's S1 name
    const char* number;      // its part number, nullptr: no part
  };
  const Case cases[] = {
      {"四条通12丁目HONGO", nullptr, "四条通", nullptr},
      {"四条通12丁目HONGO", "5", "四条通12丁目", "5"},
      {"四条通12丁目HONGO", "東入", "四条通東入12丁目", ""},
      // Digits from index 1 to the 丁: the prefix is the first character.
      {"1234丁目HONGO", nullptr, "1", nullptr},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = Kyoto(*p, "京都市", k.block);
    if (k.streetName != nullptr) AddStreet(c, 0x1, k.streetName);
    EXPECT_FALSE(RunKyoto(*p, c)) << k.block;
    ASSERT_EQ(p->CopyCount(), 1u) << k.block;
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(LocalityAt(n, 3), "HONGO");
    ASSERT_EQ(n.GetStreetCount(), 1u);
    EXPECT_EQ(StreetList(n, 0, 2), k.name) << k.block;
    EXPECT_EQ(StreetPart(n, 0), k.number != nullptr ? k.number : "<none>") << k.block;
    EXPECT_EQ(Set2(n), RuleValue(kKyotoChome));
  }
}

TEST_F(JapaneseKyotoExchangeRulesTest, KyotoRuleLeavesOtherBlockAreasAlone) {
  const char* const blocks[][2] = {
      {"KYOTO-SHI", "四条通12丁目HONGO"},  // the romanised city
      {"京都市", "四条丁目HONGO"},         // 丁 at index 2
      {"京都市", "四条通12丁目H"},         // one character after 丁目
      {"京都市", "四条通12丁目SHIMO"},     // not a known block area
  };
  for (const auto& b : blocks) {
    auto p = MakeWith();
    CandidateRecord& c = Kyoto(*p, b[0], b[1]);
    EXPECT_FALSE(RunKyoto(*p, c)) << b[1];
    EXPECT_EQ(p->CopyCount(), 0u) << b[1];
    EXPECT_TRUE(c.IsActive()) << b[1];
  }
}

TEST_F(JapaneseKyotoExchangeRulesTest, BlockAreaHeldByARunCandidateGivesNoCopy) {
  auto p = MakeWith();
  CandidateRecord& holder = Kyoto(*p, "京都市", "HONGO");
  CandidateRecord& other = Kyoto(*p, "京都市", "SHIMO");
  CandidateRecord& c = Kyoto(*p, "京都市", "四条通12丁目HONGO");
  EXPECT_FALSE(RunKyoto(*p, c));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_TRUE(holder.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(c.IsActive());
}

TEST_F(JapaneseKyotoExchangeRulesTest, KnownStreetTextBecomesALocality) {
  struct Case {
    const char* street;
    bool district;  // the candidate has a level-2 locality
    int level;      // the new locality's level, 0: no copy
  };
  // A name is found whatever kind is asked (keys without a prefix carry
  // none), so a known text always lands on level 3.
  const Case cases[] = {
      {"HONGO", false, 3}, {"HONGO", true, 3},
      {"12", false, 0},  // all digits: never a locality
      {"SHIMO", false, 0},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    AddLocality(c, 1, "京都市");
    if (k.district) AddLocality(c, 2, "中京区");
    const std::uint64_t s1 = AddStreet(c, 0x1, k.street);
    EXPECT_FALSE(p->RuleStreetToLocality(c, s1, Locality(c, 2), Locality(c, 3))) << k.street;
    ASSERT_EQ(p->CopyCount(), k.level != 0 ? 1u : 0u) << k.street;
    if (k.level == 0) continue;
    const CandidateRecord& n = p->Copy(0);
    EXPECT_EQ(LocalityAt(n, k.level), k.street);
    EXPECT_EQ(n.GetStreetCount(), 0u) << "a street without parts is removed";
  }
}

TEST_F(JapaneseKyotoExchangeRulesTest, StreetTextStaysBesideABlockArea) {
  auto p = MakeWith();
  CandidateRecord& c = p->AddRunCandidate();
  AddLocality(c, 1, "京都市");
  const std::uint64_t l3 = AddLocality(c, 3, "SHIMO");
  const std::uint64_t s1 = AddStreet(c, 0x1, "HONGO");
  EXPECT_FALSE(p->RuleStreetToLocality(c, s1, AddressRecord::kNotFound, l3));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(JapaneseKyotoExchangeRulesTest, StreetTextCompletingTheBlockAreaIsMerged) {
  struct Case {
    const char* block;
    const char* street;  // nullptr: an empty street
    bool merged;
  };
  const Case cases[] = {
      {"HONGO", "KITA", true},
      {"HONGO", "MINAMI", false},
      {"HONGOKITA", nullptr, false},  // an empty street text is never merged
      {"1", "2", false},              // two numbers are never merged
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    CandidateRecord& c = p->AddRunCandidate();
    AddLocality(c, 1, "京都市");
    const std::uint64_t l3 = AddLocality(c, 3, k.block);
    const std::uint64_t s1 = AddStreet(c, 0x1, k.street);
    EXPECT_FALSE(p->RuleMergeStreetIntoBlock(c, s1, l3)) << k.block;
    ASSERT_EQ(p->CopyCount(), k.merged ? 1u : 0u) << k.block;
    if (!k.merged) continue;
    EXPECT_EQ(LocalityAt(p->Copy(0), 3), "HONGOKITA");
    EXPECT_EQ(p->Copy(0).GetStreetCount(), 0u);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
