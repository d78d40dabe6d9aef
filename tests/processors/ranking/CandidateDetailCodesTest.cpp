// The house-number and building codes of two compared candidates and the
// tie byte they leave in the receiver's record.

#include <gtest/gtest.h>

#include "tests/processors/ranking/RankingTestSupport.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::TestAllocator;

// Each test fills two candidates, calls Build on both, then runs CompareDetails once on A with B
// as argument and reads the codes from both records. The codes come in mirrored pairs: 1 and 1 or
// 0 and 0 where neither side wins, otherwise 2 for the better side and 3 for the other. The tie
// byte is checked on A's record alone, since A is the receiver.
class CandidateDetailCodesTest : public ::testing::Test {
 protected:
  TestAllocator allocator;
};

TEST_F(CandidateDetailCodesTest, HouseNumberCode) {
  struct Case {
    const char* name;
    std::int32_t rangeSame, streetSame;
    std::int32_t qa, ka, qb, kb;
    std::int32_t codeB8C8;  // A's street term has codes B and C of 8
    std::int32_t houseA, houseB;
    std::uint8_t tie;
  };
  const Case cases[] = {
      {"same span", 1, 1, 13, 4, 7, 4, 0, 1, 1, 1},
      {"exact against a rule number", 2, 2, 13, 4, 7, 3, 0, 2, 3, 1},
      {"rule number against an exact one", 2, 2, 7, 3, 13, 4, 0, 3, 2, 1},
      {"only A exact on the same street", 2, 1, 13, 4, 7, 4, 0, 2, 3, 1},
      {"only B exact on the same street", 2, 1, 0, 0, 13, 4, 0, 3, 2, 1},
      {"other streets", 2, 2, 13, 4, 7, 4, 0, 0, 0, 1},
      {"other streets, weak term", 2, 2, 13, 4, 7, 4, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.R(0).m_i32Quality = c.qa;
    a.R(0).m_i32Kind = c.ka;
    b.R(0).m_i32Quality = c.qb;
    b.R(0).m_i32Kind = c.kb;
    // Only the last row takes this branch. Its codes stay 0 and 0 as in the row before, but the
    // tie byte drops from 1 to 0.
    if (c.codeB8C8 != 0) a.streetTerm.m_ai32Values[2] = a.streetTerm.m_ai32Values[3] = 8;
    // A's street scores higher in every row, yet B still gets the better code in two of them, so
    // the house-number code does not follow the street score.
    a.Set(kTermStreet, 0, 0, 900000);
    b.Set(kTermStreet, 0, 0, 800000);
    a.Build();
    b.Build();
    // These verdicts are inputs to CompareDetails, so they are set after Build and before the
    // call, and on the receiver only.
    a.cmp.m_eLocalitySame = 1;
    a.cmp.m_eHouseRangeSame = c.rangeSame;
    a.cmp.m_eStreetSame = c.streetSame;
    a.cmp.CompareDetails(b.cmp);
    EXPECT_EQ(a.cmp.m_eHouseNumber, c.houseA) << c.name;
    EXPECT_EQ(b.cmp.m_eHouseNumber, c.houseB) << c.name;
    EXPECT_EQ(a.cmp.m_bTie, c.tie) << c.name;
  }
}

TEST_F(CandidateDetailCodesTest, BuildingCode) {
  struct Case {
    const char* name;
    const char* textB;
    std::int32_t qa, qb, sb;
    std::int32_t codeA, codeB;
  };
  // A's score is fixed at 900000, so B's 500000 gives 2 and 3, and 950000 gives 3 and 2. The same
  // gap of 400000 counts for nothing when the texts agree or when A's quality is 8 or 6 instead of
  // 7.
  const Case cases[] = {
      {"same text", "HAUS A", 7, 7, 500000, 1, 1},
      {"better building", "HAUS B", 7, 7, 500000, 2, 3},
      {"worse building", "HAUS B", 7, 7, 950000, 3, 2},
      {"better but unmatched text", "HAUS B", 8, 7, 500000, 1, 1},
      {"better but weak", "HAUS B", 6, 7, 500000, 1, 1},
      {"same score", "HAUS B", 7, 7, 900000, 1, 1},
  };
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    // The indexes differ in every row, including the one with equal texts, so a different index
    // alone does not separate two buildings.
    a.Set(kTermBuilding, c.qa, 4, 900000, "HAUS A").m_i32Index = 1;
    b.Set(kTermBuilding, c.qb, 4, c.sb, c.textB).m_i32Index = 2;
    a.Build();
    b.Build();
    a.cmp.CompareDetails(b.cmp);
    EXPECT_EQ(a.cmp.m_eBuilding, c.codeA) << c.name;
    EXPECT_EQ(b.cmp.m_eBuilding, c.codeB) << c.name;
  }
}

}  // namespace
}  // namespace QV
