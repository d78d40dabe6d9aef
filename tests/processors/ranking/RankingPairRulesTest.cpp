// The pair rules of the ranking on prepared comparison records: the perfect
// candidate, the rating's fallback marks, the delivery decision, the late
// and early tie tests and the preference cascade.

#include <gtest/gtest.h>

#include <functional>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "tests/processors/ranking/RankingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using ProcessorTesting::Text;
using CC = CandidateComparison;

// The probe with the candidate lists opened up.
class CandidateListProbe : public RankingProcessorProbe {
 public:
  using RankingProcessorProbe::RankingProcessorProbe;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
};

class RankingPairRulesTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProcessorProbe> Make(std::int32_t country,
                                              std::int32_t mode = kProcessBatch) {
    AddParseCandidates(2);
    return std::make_unique<RankingProcessorProbe>(Arguments(country, mode));
  }
  // Every element of a candidate exact or absent, total 1,000,000.
  static void MakePerfect(ComparedCandidate& x) {
    x.state.m_i32Score = 1000000;
    x.Set(kTermStreet, 13, 6, 1000000, "CHAUSSEESTRASSE");
    x.Set(kTermLocality, 13, 6, 1000000, "BERLIN");
  }
};

TEST_F(RankingPairRulesTest, PerfectCandidate) {
  ComparedCandidate x(&allocator, Country::kDEU, 1);
  MakePerfect(x);
  EXPECT_TRUE(CC::IsPerfect(x.cmp));
  struct Case {
    const char* what;
    std::function<void(ComparedCandidate&)> spoil;
    bool perfect;
  };
  const Case cases[] = {
      {"total", [](ComparedCandidate& c) { c.state.m_i32Score = 999999; }, false},
      {"modified", [](ComparedCandidate& c) { c.reference.m_abFlags[0] = 1; }, false},
      {"dropped", [](ComparedCandidate& c) { c.M(kTermOrganization).m_bUnmatched = 1; }, false},
      {"good street", [](ComparedCandidate& c) { c.M(kTermStreet).m_i32Quality = 7; }, false},
      {"result", [](ComparedCandidate& c) { c.R(0).m_i32Kind = 6; }, false},
      {"delivery without result",
       [](ComparedCandidate& c) { c.M(kTermDeliveryService).m_i32Kind = 6;
                                  c.M(kTermDeliveryService).m_i32Quality = 13; },
       false},
      {"unmatched building", [](ComparedCandidate& c) { c.M(kTermBuilding).m_i32Quality = 8; }, false},
  };
  for (const Case& c : cases) {
    ComparedCandidate y(&allocator, Country::kDEU, 1);
    MakePerfect(y);
    c.spoil(y);
    EXPECT_EQ(CC::IsPerfect(y.cmp), c.perfect) << c.what;
  }
  // Korea lets the level-1 building be unmatched text.
  ComparedCandidate k(&allocator, Country::kKOR, 1);
  MakePerfect(k);
  k.M(kTermBuilding).m_i32Quality = 8;
  EXPECT_TRUE(CC::IsPerfect(k.cmp));
}

TEST_F(RankingPairRulesTest, PerfectRuleDecidesOnlyWhenItsGatesAllow) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  MakePerfect(a);
  b.state.m_i32Score = 990000;
  b.Set(kTermStreet, 7, 4, 990000, "CHAUSSEESTR");
  // Without street-side input kinds the rule is not applied.
  p->m_ui32TermSummary = 0;
  EXPECT_FALSE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  p->m_ui32TermSummary = 0x4;
  EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  EXPECT_EQ(p->DecideCandidatePair(a.cmp, b.cmp), 1);
  EXPECT_EQ(p->DecideCandidatePair(b.cmp, a.cmp), 2);
  // A locality of quality 11 on either side closes the gate.
  b.M(kTermLocality).m_i32Quality = 11;
  EXPECT_FALSE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
}

// The gates of the perfect rule: direct rating of different candidates,
// unmatched building text in the countries that read it, unmatched
// sub-buildings in FASTCOMPLETION, and a rule-inserted candidate matched
// by either street of a pair of different streets.
TEST_F(RankingPairRulesTest, PerfectRuleGatesOfRatingCountryModeAndInsertedCandidates) {
  AddParseCandidates(2);
  auto open = [&](std::int32_t country, std::int32_t mode) {
    auto p = std::make_unique<CandidateListProbe>(Arguments(country, mode));
    p->m_ui32TermSummary = 0x4;
    return p;
  };
  {
    auto p = open(Country::kDEU, kProcessBatch);
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    MakePerfect(a);
    p->m_rankingSwitches.m_bDirectRating = 1;
    EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));  // the same candidate
    b.state.m_stCurrentCandidate = 1;
    EXPECT_FALSE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  }
  for (const std::int32_t country : {Country::kSGP, Country::kDEU}) {
    auto p = open(country, kProcessBatch);
    ComparedCandidate a(&allocator, country, 1), b(&allocator, country, 1);
    MakePerfect(a);
    b.M(kTermBuilding).m_i32Quality = 8;
    EXPECT_EQ(p->IsPerfectRuleApplicable(a.cmp, b.cmp), country == Country::kDEU) << country;
  }
  for (const std::int32_t mode : {kProcessFastCompletion, kProcessBatch}) {
    auto p = open(Country::kDEU, mode);
    ComparedCandidate a(&allocator, Country::kDEU, mode), b(&allocator, Country::kDEU, mode, 2);
    MakePerfect(a);
    b.M(kTermSubBuilding, 2).m_i32Quality = 8;
    EXPECT_EQ(p->IsPerfectRuleApplicable(a.cmp, b.cmp), mode == kProcessBatch) << mode;
  }
  {
    auto p = open(Country::kDEU, kProcessBatch);
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    MakePerfect(a);
    b.Set(kTermStreet, 12, 5, 950000, "CHAUSSEESTR");
    a.cmp.m_eStreetSame = 2;
    CandidateRecord& added = p->m_addedCandidates.AppendNew();
    SetBit(b.M(kTermStreet).m_bsCandidates, p->m_candidates.Count());
    EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));  // not inserted by a rule
    added.m_abState[0] = 0x80;
    EXPECT_FALSE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
    a.cmp.m_eStreetSame = 1;
    EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  }
}

TEST_F(RankingPairRulesTest, CanadianRuralRouteSkipsThePerfectRule) {
  auto p = Make(Country::kCAN);
  p->m_ui32TermSummary = 0x4;
  ComparedCandidate a(&allocator, Country::kCAN, 1), b(&allocator, Country::kCAN, 1);
  MakePerfect(a);
  EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  b.M(kTermDeliveryService).m_usText = Text(&allocator, "RR");
  EXPECT_FALSE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
  b.M(kTermDeliveryService).m_usText = Text(&allocator, "RR 2");
  EXPECT_TRUE(p->IsPerfectRuleApplicable(a.cmp, b.cmp));
}

TEST_F(RankingPairRulesTest, FallbackMarksDecideTheRatingFirst) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.state.m_i32Mark = 2;
  a.state.m_i32Score = 1000000;
  EXPECT_EQ(p->RateCandidateAgainst(a.cmp, b.cmp), 0u);
  EXPECT_EQ(p->RateCandidateAgainst(b.cmp, a.cmp), 1u);
  EXPECT_EQ(p->DecideCandidatePair(a.cmp, b.cmp), 2);
  // France with both postal codes unmatched text and no reference: the
  // marks do not count.
  auto f = Make(Country::kFRA);
  ComparedCandidate fa(&allocator, Country::kFRA, 1), fb(&allocator, Country::kFRA, 1);
  fa.state.m_i32Mark = 2;
  fa.state.m_emPostalCode.m_i32Quality = fb.state.m_emPostalCode.m_i32Quality = 8;
  EXPECT_GE(f->RateCandidateAgainst(fa.cmp, fb.cmp), 2u);
}

TEST_F(RankingPairRulesTest, RatingCountsEachExactBuildingLevel) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1, 2), b(&allocator, Country::kDEU, 1, 2);
  a.Set(kTermBuilding, 13, 6, 1000000, "HAUS A", 1);
  a.cmp.m_eHouseNumber = a.cmp.m_eResults = 1;
  const std::uint32_t one = p->RateCandidateAgainst(a.cmp, b.cmp);
  EXPECT_EQ(one, 12u);  // the start value 2 and one bonus of 10
  a.Set(kTermBuilding, 13, 6, 1000000, "HAUS A", 2);
  EXPECT_EQ(p->RateCandidateAgainst(a.cmp, b.cmp), one + 10);
  // Without equal or better house numbers and results there is no bonus.
  a.cmp.m_eResults = 3;
  EXPECT_EQ(p->RateCandidateAgainst(a.cmp, b.cmp), 2u);
  a.cmp.m_eResults = 1;
  // A rival building above quality 9 at the level takes the bonus away.
  b.Set(kTermBuilding, 10, 5, 900000, "HAUS B", 2);
  EXPECT_EQ(p->RateCandidateAgainst(a.cmp, b.cmp), one);
}

TEST_F(RankingPairRulesTest, DeliveryModeZeroPrefersTheScoredStreet) {
  auto p = Make(Country::kDEU);
  struct Case {
    std::int32_t ka, kb, decision, markA, markB;
  };
  const Case cases[] = {{4, 2, 1, 10, 0}, {2, 4, 2, 0, 10}, {4, 4, 0, 0, 0}, {3, 3, 0, 0, 0}};
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.SetReferenceText("A\xA4S");
    b.SetReferenceText("B\xA4S");
    a.M(kTermStreet).m_i32Kind = c.ka;
    b.M(kTermStreet).m_i32Kind = c.kb;
    EXPECT_EQ(p->DecideByDeliveryMode(a.cmp, b.cmp), c.decision) << c.ka << "/" << c.kb;
    EXPECT_EQ(a.M(kTermStreet).m_i32ExtendedCode, c.markA);
    EXPECT_EQ(b.M(kTermStreet).m_i32ExtendedCode, c.markB);
  }
  // Without a reference text on either side nothing is decided.
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.M(kTermStreet).m_i32Kind = 4;
  EXPECT_EQ(p->DecideByDeliveryMode(a.cmp, b.cmp), 0);
}

TEST_F(RankingPairRulesTest, DeliveryModeOneLeavesCanadaGermanyAndFastCompletionAlone) {
  for (std::int32_t country : {Country::kCAN, Country::kDEU, Country::kAUT}) {
    for (std::int32_t mode : {kProcessBatch, kProcessFastCompletion}) {
      auto p = Make(country, mode);
      p->m_rankingSwitches.m_i32DeliveryMode = 1;
      ComparedCandidate a(&allocator, country, mode), b(&allocator, country, mode);
      a.SetReferenceText("A\xA4S");
      b.SetReferenceText("B\xA4S");
      a.R(2).m_i32Kind = 4;
      const bool decides = country == Country::kAUT && mode == kProcessBatch;
      EXPECT_EQ(p->DecideByDeliveryMode(a.cmp, b.cmp), decides ? 1 : 0) << country << " " << mode;
      EXPECT_EQ(a.M(kTermDeliveryService).m_i32ExtendedCode, 0);  // mode 1 marks nothing
    }
  }
}

TEST_F(RankingPairRulesTest, LateTieKeepsEqualTotalsAndAgreeingBritishPairs) {
  auto p = Make(Country::kGBR);
  ComparedCandidate a(&allocator, Country::kGBR, 1), b(&allocator, Country::kGBR, 1);
  a.state.m_i32Score = b.state.m_i32Score = 900000;
  EXPECT_TRUE(p->IsLateTiePair(a.cmp, b.cmp));
  b.state.m_i32Score = 890000;
  a.cmp.m_ePostal = a.cmp.m_eStreetSame = a.cmp.m_eAreaSame = 1;
  a.cmp.m_eBuilding = a.cmp.m_eResult2 = 1;
  EXPECT_TRUE(p->IsLateTiePair(a.cmp, b.cmp));
  // Sub-buildings of qualities 7 and 8 with different scores do not agree.
  a.Set(kTermSubBuilding, 7, 4, 900000, "FLAT 1");
  b.Set(kTermSubBuilding, 8, 0, 0, "FLAT 2");
  EXPECT_FALSE(p->IsLateTiePair(a.cmp, b.cmp));
  // Results on different sides of 9 do not either.
  b.Set(kTermSubBuilding, 7, 4, 900000, "FLAT 1");
  EXPECT_TRUE(p->IsLateTiePair(a.cmp, b.cmp));
  a.R(4).m_i32Quality = 13;
  b.R(4).m_i32Quality = 8;
  EXPECT_FALSE(p->IsLateTiePair(a.cmp, b.cmp));
}

TEST_F(RankingPairRulesTest, MatchAgreement) {
  struct Case {
    std::int32_t qx, sx, qy, sy;
    bool agree;
  };
  const Case cases[] = {{7, 900000, 7, 900000, true}, {7, 900000, 7, 800000, false},
                        {8, 0, 6, 500000, true},      {7, 900000, 8, 0, false},
                        {13, 1000000, 8, 0, false},   {0, 0, 8, 0, true}};
  ElementMatch x(&allocator), y(&allocator);
  for (const Case& c : cases) {
    x.m_i32Quality = c.qx;
    x.m_i32Score = c.sx;
    y.m_i32Quality = c.qy;
    y.m_i32Score = c.sy;
    EXPECT_EQ(CountryProcessor::MatchesAgree(&x, &y), c.agree) << c.qx << "/" << c.qy;
  }
  EXPECT_TRUE(CountryProcessor::MatchesAgree(nullptr, nullptr));
}

// The unmatched-locality test: a rival's real building or organisation
// match above this candidate's rules it out even when this candidate has
// no level at all; its street and delivery-service matches count only when
// both sides have levels.
TEST_F(RankingPairRulesTest, UnmatchedLocalityAgainstARivalsStrongerElements) {
  struct Case {
    int slot;
    bool lacks;
  };
  const Case cases[] = {{kTermBuilding, false}, {kTermOrganization, false},
                        {kTermStreet, true}, {kTermDeliveryService, true}};
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.state.ClearRows();
    ASSERT_EQ(a.state.m_rows.Count(), 0u);
    b.Set(kTermLocality, 8, 3, 0, "MITTE");
    b.Set(c.slot, 7, 4, 500000, "X");
    EXPECT_EQ(CC::LacksUnmatchedElement(a.cmp, b.cmp, kTermLocality, 0), c.lacks) << c.slot;
  }
  // With a level on both sides the street counts too.
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  b.Set(kTermLocality, 8, 3, 0, "MITTE");
  EXPECT_TRUE(CC::LacksUnmatchedElement(a.cmp, b.cmp, kTermLocality, 0));
  b.Set(kTermStreet, 7, 4, 500000, "X");
  EXPECT_FALSE(CC::LacksUnmatchedElement(a.cmp, b.cmp, kTermLocality, 0));
}

}  // namespace
}  // namespace QV
