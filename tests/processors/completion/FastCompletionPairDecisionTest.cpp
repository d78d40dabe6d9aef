// The FASTCOMPLETION pair decision on prepared comparison records: the
// two-sided veto, a standing verdict that ends the veto at once, the
// organisation rewrite of the rival, and the exact detail element that
// dominates a rival.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "tests/processors/ranking/RankingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using CC = CandidateComparison;

constexpr std::int32_t kFast = kProcessFastCompletion;
constexpr std::uint32_t kOut = 0, kStand = 2;

// The ranking probe with the single-line switch opened up.
class FastCompletionProbe : public RankingProcessorProbe {
 public:
  using RankingProcessorProbe::RankingProcessorProbe;
  using CountryProcessor::m_bSingleLineInput;
};

class FastCompletionPairDecisionTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<FastCompletionProbe> Make(std::int32_t country = Country::kDEU) {
    AddParseCandidates(2);
    return std::make_unique<FastCompletionProbe>(Arguments(country, kFast));
  }
};

// A candidate without a reference text loses to one with a text in the same
// postal code and locality; when both have texts, both stand and the full
// locality levels decide.
TEST_F(FastCompletionPairDecisionTest, VetoDecidesBeforeThePreferenceRules) {
  auto p = Make();
  ComparedCandidate a(&allocator, Country::kDEU, kFast, 3), b(&allocator, Country::kDEU, kFast);
  a.state.m_i32Score = b.state.m_i32Score = 900000;
  for (std::uint64_t level = 1; level <= 3; ++level) {
    a.Set(kTermLocality, 13, 6, 1000000, "BERLIN", level);
  }
  b.SetReferenceText("B\xA4S");
  a.Build();
  b.Build();
  EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), kOut);
  EXPECT_EQ(p->RateFastCompletionCandidate(b.cmp, a.cmp), kStand);
  EXPECT_EQ(p->DecideFastCompletionPair(a.cmp, b.cmp), 2);
  // Another postal entry: no veto, and A's three exact localities win.
  a.state.m_emPostalCode.m_i32Index = 7;
  EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), kStand);
  EXPECT_EQ(p->DecideFastCompletionPair(a.cmp, b.cmp), 1);
  EXPECT_EQ(p->DecideFastCompletionPair(b.cmp, a.cmp), 2);
  // A postal code worse than the rival's keeps the locality rule out.
  a.cmp.m_ePostal = 3;
  EXPECT_EQ(p->DecideFastCompletionPair(a.cmp, b.cmp), 0);
}

// Single-line input: two weak areas with an exact street on A's side make
// A stand at once, before the rule that would rule it out against the
// rival's exact delivery number.
TEST_F(FastCompletionPairDecisionTest, SingleLineStandEndsTheRating) {
  for (const bool singleLine : {false, true}) {
    auto p = Make();
    p->m_bSingleLineInput = singleLine ? 1 : 0;
    ComparedCandidate a(&allocator, Country::kDEU, kFast), b(&allocator, Country::kDEU, kFast);
    for (ComparedCandidate* x : {&a, &b}) {
      x->SetReferenceText("A\xA4S");
      x->state.m_emPostalCode.m_i32Quality = 8;
      x->Set(kTermLocality, 8, 0, 0, "BERLN");
    }
    a.Set(kTermStreet, 13, 6, 1000000, "CHAUSSEESTRASSE");
    b.R(2).m_i32Quality = 13;
    a.Build();
    b.Build();
    b.cmp.m_eStreetSame = 2;
    EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), singleLine ? kStand : kOut);
  }
}

// A weak organisation against none on the same street: A is ruled out; when
// its element results are equal to the rival's, the rival's organisation is
// dropped and marked as well. A rival without any level is not touched.
TEST_F(FastCompletionPairDecisionTest, WeakOrganizationRulesOutAndMarksTheRival) {
  struct Case {
    std::int32_t results;
    std::uint64_t rivalLevels;
    std::uint8_t dropped;
    std::int32_t mark;
  };
  const Case cases[] = {{1, 1, 1, 1}, {0, 1, 0, 0}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    auto p = Make();
    ComparedCandidate a(&allocator, Country::kDEU, kFast), b(&allocator, Country::kDEU, kFast);
    a.Set(kTermOrganization, 8, 0, 0, "ACME");
    if (c.rivalLevels == 0) b.state.m_rows.RemoveLast();
    a.Build();
    b.Build();
    a.cmp.m_eLocalitySame = a.cmp.m_eStreetSame = 1;
    a.cmp.m_eResults = c.results;
    EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), kOut) << c.results;
    if (c.rivalLevels != 0) {
      EXPECT_EQ(b.M(kTermOrganization).m_bUnmatched, c.dropped);
      EXPECT_EQ(b.M(kTermOrganization).m_i32ExtendedCode, c.mark);
    }
  }
}

// The house-number rule: a rival with an exact house number on the same
// street rules A out unless one of A's elements scores above the rival's;
// an organisation score of exactly 5 never counts as above.
TEST_F(FastCompletionPairDecisionTest, ExactRivalHouseNumberAndTheOrganizationScoreFive) {
  struct Case {
    std::int32_t orgScore;
    std::uint32_t rating;
  };
  const Case cases[] = {{5, kOut}, {6, kStand}, {0, kOut}};
  for (const Case& c : cases) {
    auto p = Make();
    ComparedCandidate a(&allocator, Country::kDEU, kFast), b(&allocator, Country::kDEU, kFast);
    a.state.m_i32Score = b.state.m_i32Score = 900000;
    for (ComparedCandidate* x : {&a, &b}) x->Set(kTermStreet, 7, 4, 900000, "CHAUSSEESTRASSE");
    a.Set(kTermOrganization, 7, 2, c.orgScore, "ACME");
    b.Set(kTermOrganization, 7, 2, 0, "ACME");
    b.R(0).m_i32Quality = 13;
    a.Build();
    b.Build();
    EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), c.rating) << c.orgScore;
  }
}

// Two delivery records of one postal code and locality: a record whose
// delivery number the reference lists (result 2 unmatched, 8) goes before
// a record of the same service that lists none (0); a record of another
// service ("RD 2" beside a box range, "GD" beside a route) is not ruled out
// by the number its rival lists.
TEST_F(FastCompletionPairDecisionTest, ListedDeliveryNumberRulesOutOnlyTheSameService) {
  struct Case {
    const char* own;
    const char* rival;
    std::uint32_t rating;
  };
  const Case cases[] = {{"PO BOX", "PO BOX", kOut}, {"RD 2", "PO BOX", kStand}, {"GD", "RR", kStand}};
  for (const Case& c : cases) {
    auto p = Make(Country::kNZL);
    ComparedCandidate a(&allocator, Country::kNZL, kFast), b(&allocator, Country::kNZL, kFast);
    a.state.m_i32Score = b.state.m_i32Score = 900000;
    a.Set(kTermDeliveryService, 13, 6, 1000000, c.own);
    b.Set(kTermDeliveryService, 13, 6, 1000000, c.rival);
    b.R(2).m_i32Quality = 8;
    b.R(2).m_i32Score = 200000;
    a.Build();
    b.Build();
    a.cmp.m_ePostal = b.cmp.m_ePostal = 1;
    a.cmp.m_eLocalitySame = b.cmp.m_eLocalitySame = 1;
    a.cmp.m_eStreetSame = b.cmp.m_eStreetSame = 1;
    EXPECT_EQ(p->RateFastCompletionCandidate(a.cmp, b.cmp), c.rating) << c.own << " / " << c.rival;
  }
}

// An exact building of X dominates Y when Y has no better building there
// and scores nowhere above X; unmatched input text (quality 8) of Y does
// not count.
TEST_F(FastCompletionPairDecisionTest, ExactBuildingDominatesARivalThatScoresNowhereHigher) {
  struct Case {
    const char* name;
    const char* building;      // X's exact building text
    std::int32_t yBuildingQ;   // Y's building quality
    std::int32_t yStreetQ, yStreetS;
    std::int32_t xPostal;      // X's postal code
    bool dominates;
  };
  const Case cases[] = {
      {"lower rival street", "12", 7, 7, 900000, 1, true},
      {"higher rival street", "12", 7, 7, 960000, 1, false},
      {"unmatched rival street", "12", 7, 8, 960000, 1, true},
      {"blank building", " ", 7, 7, 900000, 1, false},
      {"rival building exact too", "12", 13, 7, 900000, 1, false},
      {"worse postal code", "12", 7, 7, 900000, 3, false},
  };
  for (const Case& c : cases) {
    ComparedCandidate x(&allocator, Country::kDEU, kFast), y(&allocator, Country::kDEU, kFast);
    x.Set(kTermStreet, 7, 4, 950000, "CHAUSSEESTRASSE");
    x.Set(kTermBuilding, 13, 6, 1000000, c.building);
    y.Set(kTermStreet, c.yStreetQ, 4, c.yStreetS, "CHAUSSEESTRASSE");
    y.Set(kTermBuilding, c.yBuildingQ, 4, 800000, "12");
    x.Build();
    x.cmp.m_eStreetSame = x.cmp.m_eAreaSame = 1;
    x.cmp.m_ePostal = c.xPostal;
    EXPECT_EQ(CC::DominatesByExactUnit(x.cmp, y.cmp), c.dominates) << c.name;
  }
}

}  // namespace
}  // namespace QV
